/*
 * Builds six inward-facing planes from sums and differences of the matrix's rows and tests spheres
 * against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals turn the plane equation into a distance, which MayContain compares with the
  // radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::MayContain(Vec3 centre, float radius) const {
  for (const Vec4& plane : planes_)
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

}  // namespace engine
