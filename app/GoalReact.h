// GoalReact plays `react RUNNER until PROMPT when PATH within METRES press CONTROL...`: while
// the runner goes on by itself (a runner of a side-scrolling course), a player watches the way
// ahead and presses a control when a thing comes within reach: the strike for an enemy, the jump
// for an obstacle. Each rule names the things (a node pattern of GoalAct), how far ahead of the
// runner they are met and the control (a key name or a HUD control's path). Ahead is the way the
// runner last moved (a respawn that puts it back does not turn it); while a thing stays within
// reach the control is pressed again every 1/3 s, as a player repeats a press that did nothing.
#pragma once

#include <string>
#include <vector>

#include "app/GoalAct.h"

namespace app {

class GoalReact : public GoalAct {
 public:
  GoalReact(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command);

  int Limit() const override { return 60 * 120; }
  bool Step(int frame) override;
  std::string Seen() const override;

  // A thing this far to the side of the runner's way (or above or below it) is not on the way.
  static constexpr float kWayWidth = 1.5f;
  static constexpr int kRepeatFrames = 20;

 private:
  struct Rule {
    std::string things;
    float reach = 1.0f;
    std::string control;
    int nextPress = 0;
    int presses = 0;
  };
  // How far ahead of the runner the thing is on its way; negative when behind or off the way.
  float Ahead(const engine::SceneNode& runner, const engine::SceneNode& thing) const;
  void Track(const engine::SceneNode& runner);

  std::vector<Rule> rules_;
  engine::Vec3 ahead_{1.0f, 0.0f, 0.0f};
  engine::Vec3 last_{0.0f};
  bool tracked_ = false;
  std::string seen_ = "nothing yet";
};

}  // namespace app
