#include "app/GoalSteer.h"

#include <cmath>

#include "app/GoalPlayer.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"

namespace app {
namespace {

constexpr float kStill = 1e-4f;

float Flat(engine::Vec3 v) {
  return std::hypot(v.x, v.z);
}

}  // namespace

GoalSteer::GoalSteer(engine::Engine& engine, ScriptedInput& input, const PlayCommand& command)
    : GoalAct(engine, input, command),
      ways_{{{engine::Key::W, {}},
             {engine::Key::S, {}},
             {engine::Key::A, {}},
             {engine::Key::D, {}}}} {}

bool GoalSteer::Step(int frame) {
  if (PromptShown(frame)) return false;
  engine::SceneNode& part = Need(command_.path);
  if (frame == 0) {
    CheckControl(command_.paths.back());
    last_ = part.Position();
  }
  const engine::Vec3 now = part.Position();
  const engine::Vec3 moved = now - last_;
  last_ = now;
  const bool still =
      std::abs(moved.x) < kStill && std::abs(moved.y) < kStill && std::abs(moved.z) < kStill;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  seen_ = "the part is at " + Where(now) + " after " + std::to_string(drops_) + " drops";

  switch (phase_) {
    case Phase::Dropped:  // the round begins: the part moves by itself
      Hold(std::nullopt);
      if (!still) phase_ = Phase::Settling;
      if (still && frame - droppedAt_ >= kDropAnswerFrames) BeginSteering();
      return true;
    case Phase::Settling:  // and ends when it has stood still a while
      if (stillFrames_ >= kSettleFrames) BeginSteering();
      return true;
    case Phase::Steering:
      break;
  }
  if (!answered_) return Probe(still, moved);
  Learn(moved);
  engine::SceneNode* goal = nullptr;
  float nearest = 1e30f;
  for (engine::SceneNode* thing : LiveNodes(command_.paths.front())) {
    const float distance = Flat(thing->Position() - now);
    if (distance < nearest) {
      nearest = distance;
      goal = thing;
    }
  }
  if (!goal) {  // nothing left to steer over (the prize rides in the claw): wait
    Hold(std::nullopt);
    return true;
  }
  const engine::Vec3 error = goal->Position() - now;
  seen_ += ", " + Metres(Flat(error)) + " from " + goal->Name();
  const std::optional<size_t> way = Flat(error) > kOver ? Best(error) : std::nullopt;
  if (way) {
    Hold(way);
    return true;
  }
  // Over it, or as near as the keys bring it: drop.
  Hold(std::nullopt);
  PressControl(command_.paths.back());
  phase_ = Phase::Dropped;
  droppedAt_ = frame;
  ++drops_;
  return true;
}

void GoalSteer::BeginSteering() {
  phase_ = Phase::Steering;
  answered_ = false;
  tried_.fill(false);
}

bool GoalSteer::Probe(bool still, engine::Vec3 moved) {
  if (held_) {  // what the key did: the part stood still the frame before
    Learn(moved);
    Hold(std::nullopt);
    return true;
  }
  if (!still) {  // moving with no key held: the machine is still busy
    phase_ = Phase::Settling;
    return true;
  }
  Hold(nextTry_++ % ways_.size());
  return true;
}

void GoalSteer::Learn(engine::Vec3 moved) {
  if (!held_) return;
  const engine::Vec3 flat{moved.x, 0.0f, moved.z};
  if (Flat(flat) < kStill) return;
  ways_[*held_].step = flat;
  answered_ = true;
}

std::optional<size_t> GoalSteer::Best(engine::Vec3 error) const {
  std::optional<size_t> best;
  float bestGain = 0.0f;
  for (size_t i = 0; i < ways_.size(); ++i) {
    if (!ways_[i].step) continue;
    const engine::Vec3 step = *ways_[i].step;
    const float length = Flat(step);
    const float along = (error.x * step.x + error.z * step.z) / length;
    // A key helps when a frame of it brings the part nearer than it leaves it.
    if (along <= length / 2.0f || along <= bestGain) continue;
    best = i;
    bestGain = along;
  }
  if (best) return best;
  // A key not seen to move the part may be the one that helps, unless it was tried already.
  for (size_t i = 0; i < ways_.size(); ++i)
    if (!ways_[i].step && !tried_[i]) return i;
  return std::nullopt;
}

void GoalSteer::Hold(std::optional<size_t> way) {
  for (size_t i = 0; i < ways_.size(); ++i) HoldKey(ways_[i].key, way && *way == i);
  if (way) tried_[*way] = true;
  held_ = way;
}

std::string GoalSteer::Seen() const {
  std::string learned;
  for (const Way& way : ways_)
    if (way.step)
      learned += (learned.empty() ? "" : ", ") + std::string(engine::KeyName(way.key)) + " " +
                 Where(*way.step);
  return seen_ + "; keys learned: " + (learned.empty() ? "none" : learned);
}

}  // namespace app
