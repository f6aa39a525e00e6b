/*
 * Sizes a Box2D polygon from the box's local size and the node's scale; a changed size goes
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace engine {

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) {
  DescribeCommon(c);
  c.Field("Size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider2D::BuildShape(Vec2 offsetInBody, float angleInBody) const {
  Vec3 scale = glm::abs(Node().LossyScale());
  // The floor of 0.005 keeps a zero size or scale from giving a polygon without area.
  Vec2 half = glm::max(Vec2(size_.x * scale.x, size_.y * scale.y) * 0.5f, Vec2(0.005f));
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(half.x, half.y, b2Vec2(offsetInBody.x, offsetInBody.y), angleInBody);
  return box;
}

}  // namespace engine
