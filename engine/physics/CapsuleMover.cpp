#include "engine/physics/CapsuleMover.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kMaxSlides = 4;
constexpr float kTinyMove = 1e-5f;
// How far past an edge the step-edge test looks for a top, and from how high above the edge
// (a ray that starts closer to a shape than its collision margin misses it).
constexpr float kEdgeProbeAcross = 0.02f;
constexpr float kEdgeProbeAbove = 0.1f;
}  // namespace

void CapsuleMover::Describe(ClassBuilder<CapsuleMover>& c) {
  DescribeCommon(c);
  c.Field("Radius", &CapsuleMover::radius_)
      .Field("Height", &CapsuleMover::height_)
      .Field("StepOffset", &CapsuleMover::stepOffset_)
      .Field("SlopeLimit", &CapsuleMover::slopeLimit_)
      .Field("SkinWidth", &CapsuleMover::skinWidth_);
}

void CapsuleMover::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleMover::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleMover::BuildShape(Vec3 scale) const {
  CapsuleExtent extent = CapsuleExtent::Of(radius_, height_, scale);
  return std::make_unique<btCapsuleShape>(extent.radius, 2.0f * extent.halfSegment);
}

Vec3 CapsuleMover::ClosestPointInShape(Vec3 p, Vec3 scale) const {
  return CapsuleExtent::Of(radius_, height_, scale).ClosestPoint(p);
}

float CapsuleMover::BottomBelowCentre() const {
  const CapsuleExtent extent = CapsuleExtent::Of(radius_, height_, Node().LossyScale());
  return extent.halfSegment + extent.radius;
}

bool CapsuleMover::Walkable(Vec3 normal) const {
  return normal.y >= std::cos(glm::radians(slopeLimit_)) - 1e-4f;
}

std::optional<PhysicsWorld::SweepHit> CapsuleMover::SweepTo(Vec3& centre, Vec3 motion) {
  float length = glm::length(motion);
  if (length < kTinyMove) return std::nullopt;
  Vec3 direction = motion / length;
  PhysicsWorld& world = GetEngine().System<PhysicsWorld>();
  auto& shape = static_cast<const btConvexShape&>(Shape());
  float reach = length + skinWidth_;
  auto hit = world.SweepForMover(*this, shape, centre, centre + direction * reach);
  if (!hit) {
    centre += motion;
    return std::nullopt;
  }
  centre += direction * std::max(0.0f, hit->fraction * reach - skinWidth_);
  return hit;
}

bool CapsuleMover::OnStepEdge(const PhysicsWorld::SweepHit& hit, float highestTop) {
  Vec3 across{-hit.normal.x, 0.0f, -hit.normal.z};
  if (glm::length(across) < 1e-4f) return false;
  across = glm::normalize(across);
  QueryOptions options;
  options.includeTriggers = false;
  PhysicsWorld& world = GetEngine().System<PhysicsWorld>();
  const Vec3 above = hit.point + across * kEdgeProbeAcross + kUp * kEdgeProbeAbove;
  for (const RaycastHit& top : world.RaycastAll(above, -kUp, 2.0f * kEdgeProbeAbove, options)) {
    const Collider* collider = top.collider.Get();
    if (collider == this || !collider || !world.Blocks(*this, *collider)) continue;
    if (Walkable(top.normal) && top.point.y <= highestTop) return true;
  }
  return false;
}

int CapsuleMover::Slide(Vec3& centre, Vec3 motion, bool stopAtWalkable) {
  int touched = kNone;
  Vec3 wanted = motion;
  for (int i = 0; i < kMaxSlides && glm::length(motion) > kTinyMove; ++i) {
    Vec3 before = centre;
    std::optional<PhysicsWorld::SweepHit> hit = SweepTo(centre, motion);
    if (!hit) break;
    touched |= kSides;
    if (stopAtWalkable && Walkable(hit->normal)) {
      grounded_ = true;
      touched |= kBelow;
      break;
    }
    Vec3 plane = hit->normal;
    // Too steep to walk up: it acts as a vertical wall for moves that are not falls.
    if (!stopAtWalkable && !Walkable(plane) && glm::length(Vec2(plane.x, plane.z)) > 1e-4f)
      plane = glm::normalize(Vec3(plane.x, 0.0f, plane.z));
    Vec3 remaining = motion - (centre - before);
    remaining -= plane * glm::dot(remaining, plane);
    if (glm::dot(remaining, wanted) <= 0.0f) break;
    motion = remaining;
  }
  return touched;
}

int CapsuleMover::Move(Vec3 displacement) {
  if (!IsLive()) return kNone;
  PhysicsWorld* world = GetEngine().FindSystem<PhysicsWorld>();
  if (!world) return kNone;
  world->SyncFromNodes();
  SceneNode& node = Node();
  Vec3 startCentre = WorldCenter();
  Vec3 centre = startCentre;
  bool wasGrounded = grounded_;
  grounded_ = false;
  int touched = kNone;

  Vec3 horizontal{displacement.x, 0.0f, displacement.z};
  float rise = std::max(0.0f, displacement.y);
  float fall = std::max(0.0f, -displacement.y);
  bool stepping = wasGrounded && displacement.y <= 0.0f && glm::length(horizontal) > kTinyMove;
  float stepUp = stepping ? stepOffset_ : 0.0f;

  // Up: the rise plus room to climb a step, stopped by a ceiling.
  float startY = centre.y;
  if (rise + stepUp > 0.0f && SweepTo(centre, kUp * (rise + stepUp)))
    touched |= (rise > 0.0f ? kAbove : kNone);
  float climbed = std::min(centre.y - startY, stepUp);

  // Across, sliding along walls.
  touched |= Slide(centre, horizontal, false);

  // Down: the fall plus the step climbed, the rest of the way sliding down steep ground. The
  // rounded bottom meets a step's edge before the capsule's middle is over the step: resting on
  // an edge whose top is within the step offset is standing, so the next moves carry it on.
  float down = fall + climbed;
  if (down > 0.0f) {
    Vec3 before = centre;
    std::optional<PhysicsWorld::SweepHit> hit = SweepTo(centre, -kUp * down);
    if (hit) {
      touched |= kBelow;
      // The ground it stood on lies a skin below its bottom.
      const float ground = startCentre.y - BottomBelowCentre() - skinWidth_;
      if (Walkable(hit->normal) || (climbed > 0.0f && OnStepEdge(*hit, ground + stepOffset_))) {
        grounded_ = true;
      } else {
        Vec3 remaining = -kUp * down - (centre - before);
        remaining -= hit->normal * glm::dot(remaining, hit->normal);
        touched |= Slide(centre, remaining, true);
      }
    }
  }

  Vec3 moved = centre - startCentre;
  node.SetPosition(node.Position() + moved);
  float seconds = GetEngine().Time().DeltaTime();
  velocity_ = seconds > 0.0f ? moved / seconds : Vec3(0.0f);
  if (OwnObject()) world->PlaceOwnObject(*this);
  return touched;
}

}  // namespace engine
