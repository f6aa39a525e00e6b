/*
 * Finds the smoke and the trail among the node's children once in OnCreate, which also moves the
 * node down to the wheel's contact height, then decides in each OnTick whether the two run. The
 * carController supplies the grounded flag and the slip limit, so the marks follow the state left
 * by its last physics step.
 */
#include "AssetsExternos/Vehicles/SkidMarks.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Lifts the mark just above the ground so it does not flicker into the road.
constexpr float kHeightOverGround = 0.03f;

}  // namespace

void SkidMarks::Describe(engine::ClassBuilder<SkidMarks>& c) {
  c.Field("wheel", &SkidMarks::wheel).Field("carController", &SkidMarks::carController);
}

void SkidMarks::OnCreate() {
  smoke = Node().GetInChildren<engine::ParticleEffect>(true);
  skidMark = Node().GetInChildren<engine::TrailRenderer>(true);
  if (skidMark) skidMark->emitting = false;
  float radius = 0.0f;
  if (engine::SceneNode* parent = Node().Parent())
    if (engine::SceneNode* wheelNode = parent->Parent())
      if (auto* sphere = wheelNode->Get<engine::SphereCollider>()) radius = sphere->Radius();
  // With a wheel radius of 0.34 the node sits at y = 0.03 − 0.34 = −0.31; without a sphere
  // collider two levels up the radius stays 0.
  Node().SetLocalPosition({0.0f, kHeightOverGround - radius, 0.0f});
  if (skidMark && carController) skidMark->startWidth = carController->skidWidth;
}

void SkidMarks::OnActivated() {
  if (skidMark) skidMark->SetEnabled(true);
}

void SkidMarks::OnDeactivated() {
  if (skidMark) skidMark->SetEnabled(false);
}

void SkidMarks::OnTick() {
  if (!wheel || !carController || !skidMark) return;
  const engine::Vec3 local = wheel->Node().InverseTransformDirection(wheel->Velocity());
  const bool marking = carController->grounded && std::abs(local.x) > carController->SkidEnable;
  skidMark->emitting = marking;
  if (!smoke) return;
  if (marking)
    smoke->Play();
  else
    smoke->Stop();
}

REGISTER_CLASS(SkidMarks)
