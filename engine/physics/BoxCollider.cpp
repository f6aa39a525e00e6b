/*
 * Keeps a box by its full size and derives both the Bullet shape and closest points from the same
 * positive half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/ClassBuilder.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
  DescribeCommon(c);
  c.Field("Size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
  // Setting an equal size skips ShapeChanged.
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
  return bullet::MakeBox(glm::abs(size_ * scale) * 0.5f);
}

Vec3 BoxCollider::ClosestPointInShape(Vec3 p, Vec3 scale) const {
  Vec3 half = glm::abs(size_ * scale) * 0.5f;
  // A point inside the box comes back unchanged.
  return glm::clamp(p, -half, half);
}

}  // namespace engine
