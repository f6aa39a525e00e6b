// CapsuleMover is the kinematic character capsule (upright, along world Y) that scripts drive by
// displacements. Move() sweeps the capsule at once, inside the call: it slides along walls,
// climbs steps up to StepOffset, treats surfaces steeper than SlopeLimit as walls (and slides
// down them), and before returning updates the node's position, IsGrounded() and Velocity().
// It is grounded after any move whose downward part a walkable surface stopped, however small.
//
// It is a collider of its own: zones see it (OnZoneEnter / OnZoneExit) but never block it,
// queries hit it, dynamic bodies collide with it, and it pushes nothing. It keeps SkinWidth of
// air between itself and what it touches. Switched off it neither moves nor collides, and a
// script may place its node freely.
//
// Scene fields: "Center" (local offset of the capsule's middle), "Radius" (0.5), "Height" (2),
// "StepOffset" (0.3), "SlopeLimit" (45, degrees), "SkinWidth" (0.08).
#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

template <class T>
class ClassBuilder;

class CapsuleMover : public Collider {
 public:
  enum Touch : int { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

  // Moves by a world displacement; returns the Touch bits of what stopped it.
  int Move(Vec3 displacement);
  bool IsGrounded() const { return grounded_; }
  // The last move's actual displacement over the frame time it happened in.
  Vec3 Velocity() const { return velocity_; }

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  float StepOffset() const { return stepOffset_; }
  void SetStepOffset(float stepOffset) { stepOffset_ = std::max(0.0f, stepOffset); }
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float skinWidth) { skinWidth_ = std::max(0.0f, skinWidth); }

  bool IsMover() const override { return true; }
  Quat ShapeRotation() const override { return kIdentityRotation; }

  static void Describe(ClassBuilder<CapsuleMover>& c);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
  Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const override;

 private:
  bool Walkable(Vec3 normal) const;
  float BottomBelowCentre() const;
  // Moves the capsule centre along motion until something blocks it; returns what it met.
  std::optional<PhysicsWorld::SweepHit> SweepTo(Vec3& centre, Vec3 motion);
  // Is the hit the edge of a walkable top no higher than highestTop (a step's edge, not a wall
  // or a steep slope)?
  bool OnStepEdge(const PhysicsWorld::SweepHit& hit, float highestTop);
  int Slide(Vec3& centre, Vec3 motion, bool stopAtWalkable);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.08f;
  bool grounded_ = false;
  Vec3 velocity_{0.0f};
};

}  // namespace engine
