// Collider is the base of the 3D collision shapes a node can carry (box, sphere, capsule, mesh of
// a primitive, and the capsule mover). A collider belongs to the nearest RigidBody on its node or
// an ancestor and moves with it; without one it is static and follows its node when a script
// moves it. A trigger collider is a zone: it blocks nothing and reports overlaps as OnZoneEnter /
// OnZoneExit to the scripts of both nodes.
//
// Everything can change at run time and takes effect at once: centre, size, trigger flag,
// material, switching the component off and on, and the node's layer. Sizes are in the node's
// local units and follow the node's scale as it was when the shape was last built (a resize or a
// switch off and on rebuilds it).
//
// Scene fields (every collider): "Center" (local offset), "IsTrigger", "Friction", "Bounce".
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;

struct PhysicsMaterial {
  float friction = 0.6f;
  float bounce = 0.0f;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  PhysicsMaterial Material() const { return {friction_, bounce_}; }
  void SetMaterial(PhysicsMaterial material);

  // The body this collider moves with (nearest RigidBody up the hierarchy), or nullptr.
  RigidBody* AttachedBody() const;
  // World pose of the shape: the node's pose moved by the scaled centre.
  Vec3 WorldCenter() const;
  virtual Quat ShapeRotation() const;
  // Nearest point of the shape to a world point; the point itself when it is inside.
  Vec3 ClosestPoint(Vec3 worldPoint) const;
  bool Contains(Vec3 worldPoint) const;

  // --- for the physics world
  btCollisionShape& Shape();
  // The collider's own collision object when it is not part of a dynamic body's compound.
  btCollisionObject* OwnObject() const { return object_.get(); }
  RigidBody* CompoundOwner() const { return compoundOwner_; }
  virtual bool IsMover() const { return false; }

  template <class T>
  static void DescribeCommon(T& builder);

 protected:
  // The shape at the given node scale, centred on the collider's origin.
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
  // Nearest point to p on or in the shape, in the shape's frame at the given scale.
  virtual Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const = 0;
  // Subclasses call this after a change of size.
  void ShapeChanged();

  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* World() const;

  Vec3 center_{0.0f};
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounce_ = 0.0f;

  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  RigidBody* compoundOwner_ = nullptr;
  bool inWorld_ = false;
  uint64_t ownSerial_ = 0;  // when its own object was made: syncs go in that order
  // The node pose and layer the collision object was last placed with, to notice script moves.
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int syncedLayer_ = 0;
};

template <class T>
void Collider::DescribeCommon(T& c) {
  c.Field("Center", &Collider::center_)
      .Field("IsTrigger", &Collider::isTrigger_)
      .Field("Friction", &Collider::friction_)
      .Field("Bounce", &Collider::bounce_);
}

}  // namespace engine
