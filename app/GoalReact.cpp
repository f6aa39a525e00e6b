/*
 * Turns the command into rules and, frame by frame, measures how far ahead of the runner each
 * rule's nearest thing lies, pressing the rule's control once that is within reach. Track must run
 * before Ahead in a frame, since it refreshes the direction Ahead projects onto. The text built on
 * the way is what Seen reports.
 */
#include "app/GoalReact.h"

#include <cmath>

#include "app/GoalPlayer.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// A step longer than this in one frame is the game putting the runner somewhere (a respawn),
// not its running.
constexpr float kLongestStride = 0.5f;

}  // namespace

GoalReact::GoalReact(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command)
    : GoalAct(engine, input, command) {
  // Paths come in pairs with one number per pair: paths 2 and 3 go with number 1. An odd last path
  // makes no rule.
  for (size_t i = 0; i + 1 < command.paths.size(); i += 2)
    rules_.push_back({command.paths[i], command.numbers[i / 2], command.paths[i + 1]});
}

bool GoalReact::Step(int frame) {
  if (PromptShown(frame)) return false;
  engine::SceneNode& runner = Need(command_.path);
  if (frame == 0)
    for (const Rule& rule : rules_) CheckControl(rule.control);
  Track(runner);
  seen_ = "the runner is at " + Where(runner.Position());
  for (Rule& rule : rules_) {
    float nearest = -1.0f;
    std::string name;
    for (engine::SceneNode* thing : LiveNodes(rule.things)) {
      const float ahead = Ahead(runner, *thing);
      if (ahead < 0.0f || (nearest >= 0.0f && ahead >= nearest)) continue;
      nearest = ahead;
      name = thing->Name();
    }
    if (nearest >= 0.0f) seen_ += "; " + name + " " + Metres(nearest) + " ahead";
    // A press at frame 40 holds this rule back until frame 60; other rules keep their own clocks.
    if (nearest < 0.0f || nearest > rule.reach || frame < rule.nextPress) continue;
    PressControl(rule.control);
    rule.nextPress = frame + kRepeatFrames;
    ++rule.presses;
  }
  return true;
}

void GoalReact::Track(const engine::SceneNode& runner) {
  const engine::Vec3 now = runner.Position();
  const engine::Vec3 step{now.x - last_.x, 0.0f, now.z - last_.z};
  const float length = std::hypot(step.x, step.z);
  // The lower bound avoids dividing by zero while the runner stands.
  if (tracked_ && length > 1e-4f && length < kLongestStride) ahead_ = step / length;
  last_ = now;
  tracked_ = true;
}

float GoalReact::Ahead(const engine::SceneNode& runner, const engine::SceneNode& thing) const {
  const engine::Vec3 to = thing.Position() - runner.Position();
  // With the way along +x, a thing at offset (3, 0, 1) is 3 ahead and 1 aside, so it counts.
  const float ahead = to.x * ahead_.x + to.z * ahead_.z;
  const float aside = std::hypot(to.x - ahead * ahead_.x, to.z - ahead * ahead_.z);
  if (ahead < 0.0f || aside > kWayWidth || std::abs(to.y) > kWayWidth) return -1.0f;
  return ahead;
}

std::string GoalReact::Seen() const {
  std::string presses;
  for (const Rule& rule : rules_)
    presses += (presses.empty() ? "" : ", ") + rule.control + " " + std::to_string(rule.presses) +
               " times";
  return seen_ + " (pressed " + presses + ")";
}

}  // namespace app
