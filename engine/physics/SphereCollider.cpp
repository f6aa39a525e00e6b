/*
 * Builds a Bullet sphere and answers closest-point queries from the same scaled radius, so both
 * agree on the sphere's size at a given node scale.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/ClassBuilder.h"

namespace engine {

void SphereCollider::Describe(ClassBuilder<SphereCollider>& c) {
  DescribeCommon(c);
  c.Field("Radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

// Absolute values let mirrored scales work: radius 0.5 at scale (1, -3, 2) gives 1.5.
float SphereCollider::ScaledRadius(Vec3 scale) const {
  Vec3 s = glm::abs(scale);
  return radius_ * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Vec3 SphereCollider::ClosestPointInShape(Vec3 p, Vec3 scale) const {
  float radius = ScaledRadius(scale);
  float length = glm::length(p);
  return length <= radius ? p : p * (radius / length);
}

}  // namespace engine
