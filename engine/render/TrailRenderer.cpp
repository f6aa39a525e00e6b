/*
 * Records the node's path as a list of ageing points. Advance ages and expires them first, then
 * appends the current position when the node has moved far enough, which keeps the list oldest
 * first.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void TrailRenderer::Describe(ClassBuilder<TrailRenderer>& c) {
  c.Field("Emitting", &TrailRenderer::emitting)
      .Field("Time", &TrailRenderer::time)
      .Field("StartWidth", &TrailRenderer::startWidth)
      .Field("EndWidth", &TrailRenderer::endWidth)
      .Field("MinVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("Color", &TrailRenderer::color);
}

void TrailRenderer::Advance(float seconds) {
  for (Point& point : points_) point.age += seconds;
  std::erase_if(points_, [this](const Point& point) { return point.age > time; });
  // Old points have already aged above, so a trail that stops emitting still fades out.
  if (!emitting || !Node().ActiveInHierarchy()) return;
  Vec3 here = Node().Position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0.0f});
}

}  // namespace engine
