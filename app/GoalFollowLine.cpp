/*
 * Taps the button whose caption occurs in the instruction text, once per text, and keeps what Step
 * last read and found in fields from which Seen words its report.
 */
#include "app/GoalFollowLine.h"

#include "app/GoalPlayer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace app {

bool GoalFollowLine::Step(int frame) {
  if (PromptShown(frame)) return false;
  engine::SceneNode& line = Need(command_.path);
  auto* text = line.GetInChildren<engine::TextLabel>(true);
  if (!text) throw GoalError("'" + command_.path + "' shows no text");
  line_ = line.ActiveInHierarchy() ? text->Text() : "";
  if (answered_ && *answered_ == line_) return true;
  // A line gone inactive reads as empty and lands here too, so the same instruction shown again is
  // tapped again.
  answered_.reset();
  engine::Button* control = Named(line_, label_);
  covered_ = control && !TapControl(control->Node());
  // A tap not taken leaves answered_ unset, so the next frame tries again.
  if (control && !covered_) {
    answered_ = line_;
    ++taps_;
  }
  return true;
}

engine::Button* GoalFollowLine::Named(const std::string& line, std::string& label) const {
  engine::Button* named = nullptr;
  label.clear();
  if (line.empty()) return nullptr;
  for (engine::Button* button : Need(command_.paths.front()).GetAllInChildren<engine::Button>()) {
    auto* caption = button->Node().GetInChildren<engine::TextLabel>();
    // 'Start' (5) gives way to 'Start Engine' (12) when the line holds both; equal lengths keep
    // the first.
    if (!caption || caption->Text().empty() || caption->Text().size() <= label.size()) continue;
    if (line.find(caption->Text()) == std::string::npos) continue;
    named = button;
    label = caption->Text();
  }
  return named;
}

std::string GoalFollowLine::Seen() const {
  std::string seen = std::to_string(taps_) + " taps; the line reads '" + line_ + "'";
  if (label_.empty()) return seen + ", which names no control of " + command_.paths.front();
  return seen + ", naming '" + label_ + "'" + (covered_ ? ", whose control is covered" : "");
}

}  // namespace app
