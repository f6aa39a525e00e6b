// GravityCustom replaces the engine's gravity on its rigid body by its own: every physics step a
// force of mass × gravity along world Y, so the body falls with acceleration |gravity|.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class GravityCustom : public engine::GameScript {
 public:
  float gravity = -30.0f;

  void OnCreate() override;
  void OnBegin() override;
  void OnPhysicsTick() override;

  static void Describe(engine::ClassBuilder<GravityCustom>& c);

 private:
  engine::Ref<engine::RigidBody> rb;
};
