// ParallaxScript moves a 2D background layer with the camera at a fraction of its motion, so
// that layers with a smaller fraction seem farther away. The layer stays on the z = 0 plane.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ParallaxScript : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> cam;
  float relativeMove = 0.3f;
  bool lockY = false;  // keep the layer's own height

  void OnPhysicsTick() override;

  static void Describe(engine::ClassBuilder<ParallaxScript>& c);
};
