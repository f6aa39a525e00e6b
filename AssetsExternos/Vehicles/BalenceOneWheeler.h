// BalenceOneWheeler keeps a one-wheeled vehicle upright: every physics step it follows the bike,
// takes the axis about which the bike leans (bike's up × world up), turns its node's forward
// along it and pushes the bike back upright with a torque about it.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RigidBody.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BalenceOneWheeler : public engine::GameScript {
 public:
  engine::Ref<engine::RigidBody> Bike;
  float LeanTorqueAmount = 0.0f;
  engine::Vec3 NormalDirection{0.0f};

  void OnPhysicsTick() override;

  static void Describe(engine::ClassBuilder<BalenceOneWheeler>& c);
};
