// GoalFollowLine plays `follow LINE on PANEL until PROMPT`: a player reads the instruction line
// and taps the control of the panel whose label the line names, once per instruction, until the
// PROMPT shows. While an overlay covers the controls, or the line names none of them, it waits;
// after a tap it waits for the line to change (the game's answer) before reading it again.
#pragma once

#include <optional>
#include <string>

#include "app/GoalAct.h"

namespace engine {
class Button;
}

namespace app {

class GoalFollowLine : public GoalAct {
 public:
  using GoalAct::GoalAct;

  int Limit() const override { return 60 * 120; }
  bool Step(int frame) override;
  std::string Seen() const override;

 private:
  // The control whose label the line names (the longest such label); null when none.
  engine::Button* Named(const std::string& line, std::string& label) const;

  std::string line_;                     // what the line read last
  std::string label_;                    // the label it named, if any
  bool covered_ = false;                 // that control did not take the tap
  std::optional<std::string> answered_;  // the line as it read when last tapped
  int taps_ = 0;
};

}  // namespace app
