// Collider2D is the base of the 2D shapes (box, circle) in the node's x/y plane. It belongs to
// the nearest RigidBody2D up the hierarchy, or is static. A trigger sends OnZoneEnter2D to the
// scripts of both nodes when another 2D collider starts overlapping it.
//
// Scene fields: "Offset" (centre, local x/y), "IsTrigger", "Friction" (0.4), "Bounce" (0).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld2D;
class RigidBody2D;

// An axis-aligned rectangle in world units: centre and full size.
struct Bounds2D {
  Vec2 center{0.0f};
  Vec2 size{0.0f};
  Vec2 Min() const { return center - size * 0.5f; }
  Vec2 Max() const { return center + size * 0.5f; }
};

class Collider2D : public Component {
 public:
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  RigidBody2D* AttachedBody() const;
  // World bounds of the shape as it is now.
  Bounds2D Bounds() const;

  // --- for the 2D world
  // The shape in the frame of the body it hangs on (origin and angle given).
  virtual std::unique_ptr<b2Shape> BuildShape(Vec2 offsetInBody, float angleInBody) const = 0;
  b2Fixture* Fixture() const { return fixture_; }

  template <class T>
  static void DescribeCommon(T& builder);

 protected:
  void ShapeChanged();
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* World() const;

  Vec2 offset_{0.0f};
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounce_ = 0.0f;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a RigidBody2D
  bool inWorld_ = false;
};

template <class T>
void Collider2D::DescribeCommon(T& c) {
  c.Field("Offset", &Collider2D::offset_)
      .Field("IsTrigger", &Collider2D::isTrigger_)
      .Field("Friction", &Collider2D::friction_)
      .Field("Bounce", &Collider2D::bounce_);
}

}  // namespace engine
