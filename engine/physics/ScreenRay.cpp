/*
 * Scales the pixel's offset from the view centre by the tangent of half the field of view, then
 * rotates it into the world.
 */
#include "engine/physics/ScreenRay.h"

#include <cmath>

namespace engine {

Ray ScreenPointToRay(Vec3 cameraPosition, const Quat& cameraRotation, float verticalFovDegrees,
                     Vec2 viewSize, Vec2 pixel) {
  float aspect = viewSize.y > 0.0f ? viewSize.x / viewSize.y : 1.0f;
  float halfHeight = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
  // Maps 0 to -1 and the full size to +1; an empty view looks straight ahead.
  Vec2 ndc = viewSize.x > 0.0f && viewSize.y > 0.0f ? (pixel / viewSize) * 2.0f - 1.0f : Vec2(0.0f);
  Vec3 local{ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1.0f};
  return {cameraPosition, glm::normalize(cameraRotation * local)};
}

}  // namespace engine
