// Rays through screen pixels, for picking with a camera: pixel positions are from the
// bottom-left corner of the view, y up; the camera looks along its +Z with +Y up.
#pragma once

#include "engine/math/Types.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// The ray from the camera position through the pixel, for a perspective camera with the given
// vertical field of view (degrees) and a view of viewSize pixels.
Ray ScreenPointToRay(Vec3 cameraPosition, const Quat& cameraRotation, float verticalFovDegrees,
                     Vec2 viewSize, Vec2 pixel);

}  // namespace engine
