/*
 * Builds a Box2D circle from the radius and node scale; the angle is ignored because turning a
 * circle about its centre changes nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace engine {

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& c) {
  DescribeCommon(c);
  c.Field("Radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider2D::BuildShape(Vec2 offsetInBody, float) const {
  Vec3 scale = glm::abs(Node().LossyScale());
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p.Set(offsetInBody.x, offsetInBody.y);
  // The larger axis scale wins, as the shape must stay round: 0.5 at scale (2, 3) gives 1.5.
  circle->m_radius = std::max(radius_ * std::max(scale.x, scale.y), 0.005f);
  return circle;
}

}  // namespace engine
