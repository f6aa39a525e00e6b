/*
 * Sizes one primitive solid from the node's absolute scale, both as a Bullet shape and for
 * closest-point questions. Cube, plane and quad go through BoxHalfExtents, and the capsule goes
 * through CapsuleExtent, so each of these has one source of dimensions for both uses. A new mesh
 * kind that is not a box needs a case in both switches, or it falls into the box default.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void MeshCollider::Describe(ClassBuilder<MeshCollider>& c) {
  DescribeCommon(c);
  c.Field("Mesh", &MeshCollider::mesh_);
}

void MeshCollider::SetMesh(PrimitiveMesh mesh) {
  if (mesh == mesh_) return;
  mesh_ = mesh;
  ShapeChanged();
}

Vec3 MeshCollider::BoxHalfExtents(Vec3 scale) const {
  Vec3 s = glm::abs(scale);
  switch (mesh_) {
    case PrimitiveMesh::Plane:
      // Half of the 10 by 10 face: a scale of (2, 1, 3) gives half extents (10, 0, 15).
      return Vec3{5.0f * s.x, 0.0f, 5.0f * s.z};
    case PrimitiveMesh::Quad:
      return Vec3{0.5f * s.x, 0.5f * s.y, 0.0f};
    default:
      return 0.5f * s;
  }
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
  Vec3 s = glm::abs(scale);
  switch (mesh_) {
    case PrimitiveMesh::Sphere:
      return std::make_unique<btSphereShape>(0.5f * std::max({s.x, s.y, s.z}));
    case PrimitiveMesh::Capsule: {
      CapsuleExtent extent = CapsuleExtent::Of(0.5f, 2.0f, scale);
      // Bullet measures a capsule's height between the centres of its caps, not from end to end.
      return std::make_unique<btCapsuleShape>(extent.radius, 2.0f * extent.halfSegment);
    }
    case PrimitiveMesh::Cylinder:
      // Bullet takes half extents, and half of the unscaled height 2 is 1, so Y is just s.y.
      return std::make_unique<btCylinderShape>(btVector3(0.5f * s.x, s.y, 0.5f * s.z));
    default:
      return bullet::MakeBox(BoxHalfExtents(scale));
  }
}

Vec3 MeshCollider::ClosestPointInShape(Vec3 p, Vec3 scale) const {
  Vec3 s = glm::abs(scale);
  switch (mesh_) {
    case PrimitiveMesh::Sphere: {
      float radius = 0.5f * std::max({s.x, s.y, s.z});
      float length = glm::length(p);
      // A point at the centre has length 0 and returns here unchanged, so the division never sees
      // zero.
      return length <= radius ? p : p * (radius / length);
    }
    case PrimitiveMesh::Capsule:
      return CapsuleExtent::Of(0.5f, 2.0f, scale).ClosestPoint(p);
    case PrimitiveMesh::Cylinder: {
      float radius = 0.5f * std::max(s.x, s.z);
      Vec2 flat{p.x, p.z};
      float length = glm::length(flat);
      if (length > radius) flat *= radius / length;
      // flat.y carries the Z coordinate.
      return {flat.x, std::clamp(p.y, -s.y, s.y), flat.y};
    }
    default: {
      Vec3 half = BoxHalfExtents(scale);
      return glm::clamp(p, -half, half);
    }
  }
}

}  // namespace engine
