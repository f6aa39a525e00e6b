// MeshCollider gives a node the collision shape of the primitive mesh it shows: "Mesh" is one of
// Cube (1×1×1), Sphere (radius 0.5), Capsule (radius 0.5, height 2), Cylinder (radius 0.5,
// height 2), Plane (10×10 in X/Z) or Quad (1×1 in X/Y). Plane and Quad are flat boxes with no
// thickness, so rays and movers meet their face from either side.
#pragma once

#include <array>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class ClassBuilder;

enum class PrimitiveMesh { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

constexpr auto EnumMembers(PrimitiveMesh) {
  return std::array{
      std::pair{"Cube", PrimitiveMesh::Cube},       std::pair{"Sphere", PrimitiveMesh::Sphere},
      std::pair{"Capsule", PrimitiveMesh::Capsule}, std::pair{"Cylinder", PrimitiveMesh::Cylinder},
      std::pair{"Plane", PrimitiveMesh::Plane},     std::pair{"Quad", PrimitiveMesh::Quad}};
}

class MeshCollider : public Collider {
 public:
  PrimitiveMesh Mesh() const { return mesh_; }
  void SetMesh(PrimitiveMesh mesh);

  static void Describe(ClassBuilder<MeshCollider>& c);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
  Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const override;

 private:
  Vec3 BoxHalfExtents(Vec3 scale) const;
  PrimitiveMesh mesh_ = PrimitiveMesh::Cube;
};

}  // namespace engine
