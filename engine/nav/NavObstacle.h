// NavObstacle carves its footprint out of the navigation mesh at scene load: the colliders of
// its node (or, without any, a box of "Size" around "Center" in the node's axes) become holes
// that agents walk around, kept an agent radius away. Obstacles are part of the baked mesh, so
// moving one afterwards has no effect until the next scene load.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;

class NavObstacle : public Component {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { center_ = center; }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }

  static void Describe(ClassBuilder<NavObstacle>& c);

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
