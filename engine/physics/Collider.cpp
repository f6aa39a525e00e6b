/*
 * Holds a collider's settings and its lazily built Bullet shape, and keeps the physics world
 * informed of changes. Setters go through ShapeChanged, which drops the cached shape or asks the
 * world for a rebuild, while going live or dead adds or removes the collider. Point queries use
 * the node's present pose and the subclass's geometry, not Bullet.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

PhysicsWorld* Collider::World() const {
  return GetEngine().FindSystem<PhysicsWorld>();
}

void Collider::SetCenter(Vec3 center) {
  if (center == center_) return;
  center_ = center;
  ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  friction_ = material.friction;
  bounce_ = material.bounce;
  ShapeChanged();
}

RigidBody* Collider::AttachedBody() const {
  return Node().GetInParent<RigidBody>();
}

Vec3 Collider::WorldCenter() const {
  return Node().TransformPoint(center_);
}

Quat Collider::ShapeRotation() const {
  return Node().Rotation();
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const {
  const SceneNode& node = Node();
  Quat rotation = ShapeRotation();
  Vec3 centre = WorldCenter();
  // Only position and rotation are undone; the subclass applies the scale to its own sizes, so
  // distances stay in world units.
  Vec3 local = glm::inverse(rotation) * (worldPoint - centre);
  return centre + rotation * ClosestPointInShape(local, node.LossyScale());
}

bool Collider::Contains(Vec3 worldPoint) const {
  // A point inside still goes through a rotation and its inverse, so rounding calls for a
  // tolerance.
  return glm::distance(ClosestPoint(worldPoint), worldPoint) < 1e-5f;
}

btCollisionShape& Collider::Shape() {
  if (!shape_) shape_ = BuildShape(Node().LossyScale());
  return *shape_;
}

void Collider::ShapeChanged() {
  if (!IsLive()) {
    // Shape() builds it again on demand, at the scale the node has then.
    shape_.reset();
    return;
  }
  if (PhysicsWorld* world = World()) world->RebuildCollider(*this);
}

void Collider::OnLiveChanged(bool live) {
  PhysicsWorld* world = World();
  if (!world) return;
  if (live)
    world->AddCollider(*this);
  else
    world->RemoveCollider(*this);
}

void Collider::OnDetach() {
  if (PhysicsWorld* world = World(); world && inWorld_) world->RemoveCollider(*this);
}

}  // namespace engine
