// CamaraScript trails its target smoothly: every frame it closes a fixed fraction (smoothSpeed)
// of the way to target + offset, and turns toward the target's heading (yaw only) by
// rotationSpeed per second. It runs after every other script of the frame, once the target has
// moved.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CamaraScript : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> target;
  float smoothSpeed = 0.125f;
  float rotationSpeed = 5.0f;
  engine::Vec3 offset{0.0f};

  void OnLateTick() override;

  static void Describe(engine::ClassBuilder<CamaraScript>& c);
};
