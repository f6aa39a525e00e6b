// GoalPhotograph plays `photograph PATH`: a player taps the thing where the screen shows it, as
// a camera's viewfinder takes a picture of what is tapped. Of the live things the path names
// (a node pattern of GoalAct), the one nearest to the screen's centre that the view shows in
// front of every other solid and clear of HUD controls is tapped, again every half second, until
// it no longer answers to the path (the game marked it as taken, or it is gone). `look at PATH`
// first frames it.
#pragma once

#include <string>

#include "app/GoalAct.h"

namespace app {

class GoalPhotograph : public GoalAct {
 public:
  using GoalAct::GoalAct;

  int Limit() const override { return 60 * 10; }
  bool Step(int frame) override;
  std::string Seen() const override;

  static constexpr int kRetryFrames = 30;

 private:
  const engine::SceneNode* target_ = nullptr;
  int nextTap_ = 0;
  int taps_ = 0;
  int things_ = 0;
  Sightings seen_;
};

}  // namespace app
