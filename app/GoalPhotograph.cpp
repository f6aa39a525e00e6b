/*
 * Taps the sighted thing nearest the screen's middle at intervals, and finishes once the one last
 * tapped drops out of the live list.
 */
#include "app/GoalPhotograph.h"

#include <algorithm>
#include <cmath>

#include "app/GoalPlayer.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace app {

bool GoalPhotograph::Step(int frame) {
  const std::vector<engine::SceneNode*> things = LiveNodes(command_.path);
  // Tested before the empty list: the last thing vanishing after its tap is success, while finding
  // none with nothing tapped yet is an error.
  if (target_ && std::find(things.begin(), things.end(), target_) == things.end()) return false;
  things_ = static_cast<int>(things.size());
  if (things.empty()) throw GoalError("nothing live answers to '" + command_.path + "'");
  if (frame < nextTap_) return true;
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  const engine::Vec2 middle = ui ? ui->ScreenSize() * 0.5f : engine::Vec2{640.0f, 360.0f};
  seen_.Clear();
  float best = 1e30f;
  std::optional<engine::Vec2> tap;
  for (engine::SceneNode* thing : things) {
    const std::optional<engine::Vec2> pixel = Sight(*thing, seen_);
    if (!pixel) continue;
    const float off = std::hypot(pixel->x - middle.x, pixel->y - middle.y);
    if (off >= best) continue;
    best = off;
    tap = pixel;
    target_ = thing;
  }
  // With nothing in sight nextTap_ stays put, so the search repeats next frame.
  if (!tap) return true;
  ClickAt(*tap);
  // A tap at frame 10 allows the next at frame 40.
  nextTap_ = frame + kRetryFrames;
  ++taps_;
  return true;
}

std::string GoalPhotograph::Seen() const {
  std::string seen = std::to_string(taps_) + " taps; " + std::to_string(things_) + " answer to '" +
                     command_.path + "', " + std::to_string(seen_.inView) + " of them in view";
  if (seen_.inView < things_) seen += ": " + seen_.hidden;
  return seen;
}

}  // namespace app
