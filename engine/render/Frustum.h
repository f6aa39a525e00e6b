// Frustum is the volume a view-projection matrix sees, as six planes, for skipping what lies
// wholly outside a view before it is sent to the GPU.
#pragma once

#include <array>

#include "engine/math/Types.h"

namespace engine {

class Frustum {
 public:
  // Works for OpenGL clip space (-w..w on every axis), perspective or orthographic.
  explicit Frustum(const Mat4& viewProjection);
  // False only when the sphere is certainly outside.
  bool MayContain(Vec3 centre, float radius) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
