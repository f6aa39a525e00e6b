// SkidMarks leaves a tyre mark and a puff of smoke under a wheel while it slides sideways on the
// ground: its node (two levels below the wheel) carries a trail renderer and a particle effect.
// It sits on the ground under the wheel, and the mark is as wide as the car's skidWidth. The mark
// is laid exactly while the car is grounded and the wheel's sideways speed exceeds the car's
// SkidEnable; the smoke plays while the mark is laid.
#pragma once

#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class SkidMarks : public engine::GameScript {
 public:
  engine::Ref<engine::RigidBody> wheel;
  engine::Ref<::carController> carController;

  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnTick() override;

  bool Marking() const { return skidMark && skidMark->emitting; }

  static void Describe(engine::ClassBuilder<SkidMarks>& c);

 private:
  engine::Ref<engine::TrailRenderer> skidMark;
  engine::Ref<engine::ParticleEffect> smoke;
};
