/*
 * Gets both the direction and the strength of the righting torque from a single cross product,
 * recomputed on each physics step.
 */
#include "AssetsExternos/Vehicles/BalenceOneWheeler.h"

#include <glm/geometric.hpp>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void BalenceOneWheeler::Describe(engine::ClassBuilder<BalenceOneWheeler>& c) {
  c.Field("Bike", &BalenceOneWheeler::Bike)
      .Field("LeanTorqueAmount", &BalenceOneWheeler::LeanTorqueAmount)
      .Field("NormalDirection", &BalenceOneWheeler::NormalDirection);
}

void BalenceOneWheeler::OnPhysicsTick() {
  if (!Bike) return;
  const engine::SceneNode& bike = Bike->Node();
  Node().SetPosition(bike.Position());
  // The length is the sine of the lean angle, so the torque grows with the lean: at 30 degrees it
  // is half of LeanTorqueAmount, and upright it is zero.
  NormalDirection = glm::cross(bike.Up(), engine::kUp);
  // An upright bike has no lean axis; the node keeps its heading then.
  if (glm::length(NormalDirection) > 1e-6f) Node().SetForward(NormalDirection);
  Bike->AddTorque(LeanTorqueAmount * NormalDirection);
}

REGISTER_CLASS(BalenceOneWheeler)
