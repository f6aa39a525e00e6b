// VehicleEditor lays out a vehicle from a few numbers, every frame while it runs (References
// switches it off during play): the wheel parent's height, the four wheels at the corners of a
// rectangle (front and rear distance along Z, half the track width along X), their sphere
// radius, the spring and damper of the vertical drive of every wheel's joint (taken from the
// front-left joint, its maximum force and mode kept), and the car controller's ground-ray
// length, which reaches the bottom of the wheels plus DeltaRayLength.
//
// Field ranges offered when editing: wheelRadious 0..10, wheelYPosition −10..0,
// FrontWheelsZPosition 0..10, RearWheelsZPosition −10..0, GapBetweenWheels 0..10.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class VehicleEditor : public engine::GameScript {
 public:
  float wheelRadious = 0.34f;
  float wheelYPosition = -0.5f;
  float FrontWheelsZPosition = 1.5f;
  float RearWheelsZPosition = -1.5f;
  float GapBetweenWheels = 1.0f;
  float SuspentionForce = 10000.0f;
  float Damper = 100.0f;
  float DeltaRayLength = 0.1f;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<VehicleEditor>& c);

 private:
  engine::Ref<engine::SceneNode> GroundRayPt;
};
