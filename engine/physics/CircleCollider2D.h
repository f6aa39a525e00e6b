// CircleCollider2D is a circle of "Radius" (default 0.5) around the collider's offset.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T>
class ClassBuilder;

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::unique_ptr<b2Shape> BuildShape(Vec2 offsetInBody, float angleInBody) const override;

  static void Describe(ClassBuilder<CircleCollider2D>& c);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
