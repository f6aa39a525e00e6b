// SphereCollider is a sphere shape of "Radius" (default 0.5) around the collider's centre; the
// node's largest scale axis scales it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class ClassBuilder;

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  static void Describe(ClassBuilder<SphereCollider>& c);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
  Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const override;

 private:
  float ScaledRadius(Vec3 scale) const;
  float radius_ = 0.5f;
};

}  // namespace engine
