/*
 * Picks up a mesh renderer among the node's children at begin, then each frame scrolls its
 * material by the speed that carController last stored in carVelocity.
 */
#include "AssetsExternos/Vehicles/TankBeltMover.h"

#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void TankBeltMover::Describe(engine::ClassBuilder<TankBeltMover>& c) {
  c.Field("vehicle", &TankBeltMover::vehicle).Field("BeltSpeed", &TankBeltMover::BeltSpeed);
}

void TankBeltMover::OnBegin() {
  belt = Node().GetInChildren<engine::MeshRenderer>(true);
  if (belt) beltMat = &belt->OwnMaterial(0);
}

void TankBeltMover::OnTick() {
  if (!belt || !beltMat || !vehicle) return;
  const auto* car = vehicle->Node().Get<carController>();
  if (!car) return;
  // At forward speed 10 and BeltSpeed 50 the offset moves by −10 × 50 / 1000 = −0.5.
  beltMat->textureOffset += engine::Vec2(0.0f, -car->carVelocity.z * BeltSpeed / 1000.0f);
}

REGISTER_CLASS(TankBeltMover)
