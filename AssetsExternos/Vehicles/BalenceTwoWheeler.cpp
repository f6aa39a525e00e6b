/*
 * Uses its own node as a level reference frame beside the bike, so the lean can be read as one
 * number and turned into a torque.
 */
#include "AssetsExternos/Vehicles/BalenceTwoWheeler.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"

void BalenceTwoWheeler::Describe(engine::ClassBuilder<BalenceTwoWheeler>& c) {
  c.Field("Bike", &BalenceTwoWheeler::Bike)
      .Field("LeanTorqueAmount", &BalenceTwoWheeler::LeanTorqueAmount)
      .Field("BalanceTorqueCurve", &BalenceTwoWheeler::BalanceTorqueCurve)
      .Field("AlwaysAddTorque", &BalenceTwoWheeler::AlwaysAddTorque);
}

void BalenceTwoWheeler::OnPhysicsTick() {
  if (!Bike) return;
  const engine::SceneNode& bike = Bike->Node();
  // This has to come before the lean is measured, because Right() must be the level sideways axis
  // of the current step.
  Node().SetPositionAndRotation(bike.Position(), engine::LookRotation(bike.Forward(), engine::kUp));
  const auto* car = bike.Get<carController>();
  if (!car) return;
  // The absolute value makes reversing count like driving forward.
  const float share = BalanceTorqueCurve.Evaluate(std::abs(car->carVelocity.z));
  if (!AlwaysAddTorque && !car->grounded) return;
  // This is the sine of the sideways lean: 0 upright and 0.5 at 30 degrees, where the torque is 50
  // times LeanTorqueAmount times share.
  const float lean = glm::dot(Node().Right(), bike.Up());
  Bike->AddTorque({0.0f, 0.0f, LeanTorqueAmount * 100.0f * lean * share}, engine::ForceMode::Force,
                  engine::Space::Self);
}

REGISTER_CLASS(BalenceTwoWheeler)
