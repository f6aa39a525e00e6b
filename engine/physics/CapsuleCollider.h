// CapsuleCollider is a capsule along the local Y axis: "Radius" (default 0.5) and total "Height"
// end to end (default 2, never less than two radii) around the collider's centre.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class ClassBuilder;

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);

  static void Describe(ClassBuilder<CapsuleCollider>& c);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
  Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

// The capsule's radius and the half length of its core segment at a node scale.
struct CapsuleExtent {
  float radius;
  float halfSegment;
  static CapsuleExtent Of(float radius, float height, Vec3 scale);
  Vec3 ClosestPoint(Vec3 p) const;
};

}  // namespace engine
