// BoxCollider2D is a rectangle of "Size" (local units, default 1×1) around the collider's offset.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T>
class ClassBuilder;

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  std::unique_ptr<b2Shape> BuildShape(Vec2 offsetInBody, float angleInBody) const override;

  static void Describe(ClassBuilder<BoxCollider2D>& c);

 private:
  Vec2 size_{1.0f};
};

}  // namespace engine
