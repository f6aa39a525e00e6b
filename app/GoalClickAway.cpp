/*
 * Goes over the live nodes each frame and clicks those in sight, remembering the frame and place
 * of each node's last click so that WantsClick can hold back repeats.
 */
#include "app/GoalClickAway.h"

#include <cmath>

#include "app/GoalPlayer.h"
#include "engine/core/Engine.h"

namespace app {

bool GoalClickAway::Step(int frame) {
  const bool once = command_.name.empty();
  // Without a prompt the goal ends on the call after the first click, not on the one that queued
  // it.
  if (once ? clicks_ > 0 : PromptShown(frame)) return false;
  seen_.Clear();
  waiting_ = 0;
  for (const std::string& pattern : command_.paths) {
    for (engine::SceneNode* thing : LiveNodes(pattern)) {
      ++waiting_;
      const std::optional<engine::Vec2> pixel = Sight(*thing, seen_);
      if (!pixel) continue;
      if (frame < nextClick_ || !WantsClick(*thing, frame)) continue;
      ClickAt(*pixel);
      clicked_[thing] = {frame, Centre(*thing)};
      // ClickAt releases the button a frame later, so a click on frame 10 allows the next on frame
      // 12.
      nextClick_ = frame + 2;
      ++clicks_;
    }
  }
  return true;
}

bool GoalClickAway::WantsClick(const engine::SceneNode& thing, int frame) const {
  auto found = clicked_.find(&thing);
  if (found == clicked_.end()) return true;
  const Click& click = found->second;
  const engine::Vec3 moved = Centre(thing) - click.where;
  const bool untouched = std::abs(moved.y) < kUntouched;
  return untouched && frame - click.frame >= kRetryFrames;
}

std::string GoalClickAway::Seen() const {
  std::string seen = std::to_string(clicks_) + " clicks; " + std::to_string(waiting_) +
                     " to click, " + std::to_string(seen_.inView) + " of them in view";
  if (seen_.inView < waiting_) seen += ": " + seen_.hidden;
  return seen;
}

}  // namespace app
