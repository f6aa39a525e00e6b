// ObjetoMiraCamaraScript keeps a marker (an exclamation sign above a character, say) facing the
// same way as the main camera and grows it with its distance from the player, never below 1.5
// times its authored size, so it stays readable from afar.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ObjetoMiraCamaraScript : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> player;
  float scaleFactor = 0.1f;
  float maxDistance = 10.0f;

  void OnBegin() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<ObjetoMiraCamaraScript>& c);

 private:
  engine::Vec3 originalScale{1.0f};
  engine::Ref<engine::SceneNode> cameraTransform;  // the main camera's node
};
