// TankBeltMover scrolls the texture of a tank's belt with the vehicle's forward speed, so the
// track seems to roll: each frame the belt's own material moves its texture offset by
// −forward speed × BeltSpeed / 1000 along V.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class TankBeltMover : public engine::GameScript {
 public:
  engine::Ref<engine::RigidBody> vehicle;  // carries the carController
  float BeltSpeed = 0.0f;

  void OnBegin() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<TankBeltMover>& c);

 private:
  engine::Ref<engine::MeshRenderer> belt;
  engine::Material* beltMat = nullptr;  // the belt renderer's own copy
};
