#include "app/GoalDrive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace app {
namespace {

constexpr float kDegrees = 57.2957795f;

float Yaw(engine::Vec3 direction) {
  return std::atan2(direction.x, direction.z) * kDegrees;
}

// a − b in degrees, within (−180, 180].
float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float Flat(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

bool InSubtree(const engine::SceneNode& node, const engine::SceneNode& root) {
  return &node == &root || node.IsChildOf(root);
}

// The car aims across a checkpoint's gate at points this far apart, keeping this far inside
// its ends.
constexpr float kGateStep = 1.0f;
constexpr float kGateMargin = 2.0f;
// With no gate point in clear view the car looks over headings this far to either side of the
// gate, this far apart, and takes the one with the most free road, less this much per degree of
// turn.
constexpr float kFanSpan = 90.0f;
constexpr float kFanStep = 5.0f;
constexpr float kFanTurnCost = 0.1f;
// Half the car's width as the look ahead sweeps it: three balls side by side.
constexpr float kSweepRadius = 0.45f;
constexpr float kSweepSide = 0.9f;
// Near its checkpoint the car heads straight for it.
constexpr float kNoDetour = 4.0f;
// Above kCornerSpeed a car this far off its aim lets go of the accelerator (kTurn) or brakes
// (kSharpTurn).
constexpr float kTurn = 20.0f;
constexpr float kSharpTurn = 35.0f;
constexpr float kCornerSpeed = 14.0f;

}  // namespace

void GoalDrive::Start(const PlayCommand& command) {
  goal_ = &command;
  frame_ = 0;
  slowFrames_ = 0;
  backOutUntil_ = -1;
  hadYaw_ = false;
  sawCheckpoint_ = false;
}

engine::SceneNode* GoalDrive::Car() const {
  return engine_.FindNode(goal_->path, true);
}

engine::SceneNode* GoalDrive::NextCheckpoint(const engine::SceneNode& car) const {
  engine::SceneNode* group = engine_.FindNode(goal_->paths.front(), true);
  if (!group) return nullptr;
  engine::SceneNode* nearest = nullptr;
  float best = 1e30f;
  for (size_t i = 0; i < group->ChildCount(); ++i) {
    engine::SceneNode* child = group->Child(i);
    if (!child->ActiveInHierarchy() || child->IsDestroyRequested()) continue;
    const float distance = Flat(child->Position(), car.Position());
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest;
}

GoalDrive::Decision GoalDrive::Step() {
  Decision decision;
  const int frame = frame_++;
  if (!goal_->name.empty()) {
    engine::SceneNode* prompt = engine_.FindNode(goal_->name, true);
    if (!prompt) {
      decision.problem = "no prompt node '" + goal_->name + "' in the scene";
      return decision;
    }
    if (prompt->ActiveInHierarchy()) {
      decision.reached = true;
      return decision;
    }
  }
  if (!engine_.FindNode(goal_->paths.front(), true)) {
    decision.problem = "no checkpoints '" + goal_->paths.front() + "' in the scene";
    return decision;
  }
  engine::SceneNode* car = Car();
  if (!car) {
    decision.problem = "no car '" + goal_->path + "' in the scene";
    return decision;
  }
  engine::SceneNode* checkpoint = NextCheckpoint(*car);
  if (!checkpoint) {
    // Before the start no checkpoint shows yet; after the last one the chain is done.
    decision.reached = goal_->name.empty() && sawCheckpoint_;
    return decision;
  }
  sawCheckpoint_ = true;
  lastCheckpoint_ = checkpoint->Position();
  lastCheckpointName_ = goal_->paths.front() + "/" + checkpoint->Name();

  const engine::RigidBody* body = car->Get<engine::RigidBody>();
  const float speed = body ? glm::length(body->Velocity()) : 0.0f;
  if (frame < backOutUntil_) {
    decision.reverse = true;
    hadYaw_ = false;  // the turn rate is measured afresh once it drives on
    return decision;
  }
  slowFrames_ = speed < kStuckSpeed ? slowFrames_ + 1 : 0;
  if (slowFrames_ >= kStuckFrames) {  // pinned against something: back out, then drive on
    slowFrames_ = 0;
    backOutUntil_ = frame + kBackOutFrames;
    decision.reverse = true;
    return decision;
  }
  const float error = Steer(*car, AimPoint(*car, *checkpoint), decision);
  // Into a turn at speed the car coasts, and brakes into a sharp one, so that it does not run
  // wide into the fence.
  const float turn = std::abs(error);
  decision.accelerate = turn < kTurn || speed < kCornerSpeed;
  decision.brake = turn >= kSharpTurn && speed > kCornerSpeed;
  return decision;
}

std::optional<engine::RaycastHit> GoalDrive::Obstacle(const engine::SceneNode& car,
                                                      engine::Vec3 to) const {
  auto* physics = engine_.FindSystem<engine::PhysicsWorld>();
  if (!physics) return std::nullopt;
  const engine::Vec3 from = car.Position();
  const engine::Vec3 flat(to.x - from.x, 0.0f, to.z - from.z);
  const float distance = glm::length(flat);
  if (distance < 1e-3f) return std::nullopt;
  const engine::Vec3 way = flat / distance;
  const engine::Vec3 side(way.z, 0.0f, -way.x);
  engine::QueryOptions options;
  options.includeTriggers = false;
  std::optional<engine::RaycastHit> nearest;
  for (const float offset : {-kSweepSide, 0.0f, kSweepSide}) {
    for (const engine::RaycastHit& hit : physics->SphereCastAll(
             from + side * offset, kSweepRadius, way, std::min(distance, kSightRange), options)) {
      const engine::SceneNode* owner = hit.bodyNode ? hit.bodyNode.Get() : hit.node.Get();
      if (!owner || InSubtree(*owner, car) || InSubtree(car, *owner)) continue;
      if (hit.normal.y > 0.7f) continue;  // the road, not something standing on it
      if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
  }
  return nearest;
}

engine::Vec3 GoalDrive::AimPoint(const engine::SceneNode& car,
                                 const engine::SceneNode& checkpoint) const {
  const engine::Vec3 centre = checkpoint.Position();
  if (Flat(car.Position(), centre) < kNoDetour) return centre;
  // The gate is the checkpoint's zone across the road: how far it reaches to either side.
  const engine::Vec3 across = checkpoint.Right();
  float reach = 0.0f;
  for (engine::Collider* zone : checkpoint.GetAllInChildren<engine::Collider>())
    reach =
        std::max(reach, glm::dot(zone->ClosestPoint(centre + across * 1000.0f) - centre, across));
  const float usable = std::max(0.0f, reach - kGateMargin);
  // Of the points across the gate, the one nearest to where the car would cross it anyway,
  // drawn halfway to the middle of the road (which keeps clear of what stands by the fences
  // beyond), whose way is clear.
  const float natural =
      0.5f * std::clamp(glm::dot(car.Position() - centre, across), -usable, usable);
  std::optional<engine::Vec3> best;
  float bestShift = 1e30f;
  for (float offset = -usable; offset <= usable + 1e-3f; offset += kGateStep) {
    const engine::Vec3 point = centre + across * offset;
    const float shift = std::abs(offset - natural);
    if (shift < bestShift && !Obstacle(car, point)) {
      best = point;
      bestShift = shift;
    }
  }
  if (best) return *best;
  // No way to the gate is clear (a tyre stack right ahead, a fence on the inside of a bend):
  // head where the road is free the longest, turning no more than needed.
  const engine::Vec3 target = centre + across * natural;
  const float toTarget = Yaw(target - car.Position());
  engine::Vec3 aim = target;
  float bestScore = -1e30f;
  for (float turn = -kFanSpan; turn <= kFanSpan + 1e-3f; turn += kFanStep) {
    const float yaw = (toTarget + turn) / kDegrees;
    const engine::Vec3 direction(std::sin(yaw), 0.0f, std::cos(yaw));
    const engine::Vec3 far = car.Position() + direction * kSightRange;
    const std::optional<engine::RaycastHit> hit = Obstacle(car, far);
    const float free = hit ? hit->distance : kSightRange;
    const float score = free - kFanTurnCost * std::abs(turn);
    if (score > bestScore) {
      bestScore = score;
      aim = far;
    }
  }
  return aim;
}

float GoalDrive::Steer(const engine::SceneNode& car, engine::Vec3 aim, Decision& decision) {
  const float heading = Yaw(car.Forward());
  const float turnRate =
      hadYaw_ ? AngleBetween(heading, lastYaw_) / static_cast<float>(PlayScript::kFrameSeconds)
              : 0.0f;
  hadYaw_ = true;
  lastYaw_ = heading;
  const float error = AngleBetween(Yaw(aim - car.Position()), heading);
  // Where the heading will be a moment from now at the rate it turns.
  const float predicted = error - turnRate * kLookAhead;
  decision.right = predicted > kAim;
  decision.left = predicted < -kAim;
  return error;
}

std::string GoalDrive::Stuck() const {
  engine::SceneNode* car = goal_ ? Car() : nullptr;
  if (!car) return "no car";
  const engine::Vec3 p = car->Position();
  char text[160];
  std::snprintf(text, sizeof text, "the car got stuck at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  std::string report = text;
  if (!sawCheckpoint_) return report + "; no checkpoint of " + goal_->paths.front() + " showed";
  std::snprintf(text, sizeof text, ", %.1f m from ", Flat(p, lastCheckpoint_));
  return report + text + lastCheckpointName_;
}

}  // namespace app
