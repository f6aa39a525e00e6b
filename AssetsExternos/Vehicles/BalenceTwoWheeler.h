// BalenceTwoWheeler keeps a two-wheeled vehicle from falling over: every physics step its node
// follows the bike's position and heading (kept level), and while the bike is on the ground (or
// always, with AlwaysAddTorque) a torque about the bike's own forward axis rights its sideways
// lean, scaled by BalanceTorqueCurve at the bike's forward speed.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/ResponseCurve.h"
#include "engine/physics/RigidBody.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BalenceTwoWheeler : public engine::GameScript {
 public:
  engine::Ref<engine::RigidBody> Bike;  // carries the carController
  float LeanTorqueAmount = 0.0f;
  engine::ResponseCurve BalanceTorqueCurve;
  bool AlwaysAddTorque = false;

  void OnPhysicsTick() override;

  static void Describe(engine::ClassBuilder<BalenceTwoWheeler>& c);
};
