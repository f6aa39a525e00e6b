/*
 * Connects a 2D collider to its physics world. Offset and trigger changes request a rebuild if the
 * collider is in the world, live changes add or remove it, and Bounds measures either the attached
 * fixture or a temporary shape.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

PhysicsWorld2D* Collider2D::World() const {
  return GetEngine().FindSystem<PhysicsWorld2D>();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

RigidBody2D* Collider2D::AttachedBody() const {
  return Node().GetInParent<RigidBody2D>();
}

Bounds2D Collider2D::Bounds() const {
  // The fixture's own AABB covers the whole last step of a moving body, not where it is now.
  std::unique_ptr<b2Shape> unattached;
  const b2Shape* shape = nullptr;
  b2Transform at;
  if (fixture_) {
    // A fixture's shape is stored in its body's frame, so the body's transform is what places it
    // in the world.
    shape = fixture_->GetShape();
    at = fixture_->GetBody()->GetTransform();
  } else {
    Vec3 p = Node().Position();
    // The unique_ptr outlives the branch because shape still points into it below.
    unattached = BuildShape(offset_, 0.0f);
    shape = unattached.get();
    at = b2Transform(b2Vec2(p.x, p.y), b2Rot(0.0f));
  }
  b2AABB box;
  shape->ComputeAABB(&box, at, 0);
  Vec2 lower{box.lowerBound.x, box.lowerBound.y}, upper{box.upperBound.x, box.upperBound.y};
  // Box2D pads polygons by their skin radius; report the shape's own extent.
  if (shape->GetType() == b2Shape::e_polygon) {
    lower += Vec2(b2_polygonRadius);
    upper -= Vec2(b2_polygonRadius);
  }
  // Corners (1, 2) and (4, 4) give centre (2.5, 3) and size (3, 2).
  return {(lower + upper) * 0.5f, upper - lower};
}

void Collider2D::ShapeChanged() {
  if (PhysicsWorld2D* world = World(); world && inWorld_) world->RebuildCollider(*this);
}

void Collider2D::OnLiveChanged(bool live) {
  PhysicsWorld2D* world = World();
  if (!world) return;
  if (live)
    world->AddCollider(*this);
  else
    world->RemoveCollider(*this);
}

void Collider2D::OnDetach() {
  // The inWorld_ test avoids a second removal when the collider has already left the world.
  if (PhysicsWorld2D* world = World(); world && inWorld_) world->RemoveCollider(*this);
}

}  // namespace engine
