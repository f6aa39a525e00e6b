/*
 * Derives a capsule's dimensions from radius, height and node scale in CapsuleExtent::Of, which
 * feeds both the Bullet shape and the closest-point query, so the two agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/core/ClassBuilder.h"

namespace engine {

CapsuleExtent CapsuleExtent::Of(float radius, float height, Vec3 scale) {
  Vec3 s = glm::abs(scale);
  float r = radius * std::max(s.x, s.z);
  // Height never drops below the two end caps, so halfSegment can't go negative: radius 0.5 and
  // height 2 at scale (2, 1, 1) give r = 1 and a segment of 0, a sphere.
  float h = std::max(height * s.y, 2.0f * r);
  return {r, h * 0.5f - r};
}

Vec3 CapsuleExtent::ClosestPoint(Vec3 p) const {
  Vec3 axisPoint{0.0f, std::clamp(p.y, -halfSegment, halfSegment), 0.0f};
  Vec3 offset = p - axisPoint;
  float length = glm::length(offset);
  return length <= radius ? p : axisPoint + offset * (radius / length);
}

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
  DescribeCommon(c);
  c.Field("Radius", &CapsuleCollider::radius_).Field("Height", &CapsuleCollider::height_);
}

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
  CapsuleExtent extent = CapsuleExtent::Of(radius_, height_, scale);
  // btCapsuleShape wants the distance between the cap centres, not the total height.
  return std::make_unique<btCapsuleShape>(extent.radius, 2.0f * extent.halfSegment);
}

Vec3 CapsuleCollider::ClosestPointInShape(Vec3 p, Vec3 scale) const {
  return CapsuleExtent::Of(radius_, height_, scale).ClosestPoint(p);
}

}  // namespace engine
