// GoalClickAway plays `click PATH [PATH...] [until PROMPT]`: a player clicks each thing the paths
// name (node patterns of GoalAct) where the screen shows it, as things come by on a moving belt,
// until the PROMPT shows; without a PROMPT, one thing once. A thing is clicked once it is on the
// screen, in front of every other solid and clear of HUD controls; one click at a time, a frame
// apart. A thing that still sits where it was clicked half a second later (the click did nothing)
// is clicked again.
#pragma once

#include <string>
#include <unordered_map>

#include "app/GoalAct.h"

namespace app {

class GoalClickAway : public GoalAct {
 public:
  using GoalAct::GoalAct;

  int Limit() const override { return 60 * 90; }
  bool Step(int frame) override;
  std::string Seen() const override;

  static constexpr int kRetryFrames = 30;
  // A clicked thing that moved less than this since the click did not take it.
  static constexpr float kUntouched = 0.05f;

 private:
  struct Click {
    int frame = 0;
    engine::Vec3 where{0.0f};
  };
  bool WantsClick(const engine::SceneNode& thing, int frame) const;

  std::unordered_map<const engine::SceneNode*, Click> clicked_;
  int nextClick_ = 0;
  int clicks_ = 0;
  int waiting_ = 0;
  Sightings seen_;
};

}  // namespace app
