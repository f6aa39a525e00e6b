// BoxCollider is a box shape: "Size" (local units, default 1×1×1) around the collider's centre.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class ClassBuilder;

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

  static void Describe(ClassBuilder<BoxCollider>& c);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
  Vec3 ClosestPointInShape(Vec3 p, Vec3 scale) const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace engine
