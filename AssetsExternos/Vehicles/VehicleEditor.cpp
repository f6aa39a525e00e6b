/*
 * Rewrites the vehicle's layout on each tick: the numbers of this script go into the nodes found
 * through References, then into the wheel joints and finally into carController's ray length.
 * Changes made elsewhere to those values are therefore overwritten while it runs. Without
 * References on the same node nothing is done.
 */
#include "AssetsExternos/Vehicles/VehicleEditor.h"

#include <array>

#include "AssetsExternos/Vehicles/References.h"
#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kVerticalAxis = 1;

}  // namespace

void VehicleEditor::Describe(engine::ClassBuilder<VehicleEditor>& c) {
  c.Field("wheelRadious", &VehicleEditor::wheelRadious)
      .Field("wheelYPosition", &VehicleEditor::wheelYPosition)
      .Field("FrontWheelsZPosition", &VehicleEditor::FrontWheelsZPosition)
      .Field("RearWheelsZPosition", &VehicleEditor::RearWheelsZPosition)
      .Field("GapBetweenWheels", &VehicleEditor::GapBetweenWheels)
      .Field("SuspentionForce", &VehicleEditor::SuspentionForce)
      .Field("Damper", &VehicleEditor::Damper)
      .Field("DeltaRayLength", &VehicleEditor::DeltaRayLength);
}

void VehicleEditor::OnTick() {
  References* refs = Node().Get<References>();
  if (!refs) return;
  if (refs->wheels) refs->wheels->SetLocalPosition({0.0f, wheelYPosition, 0.0f});

  // Left wheels take −GapBetweenWheels and right ones +GapBetweenWheels, so a value of 1.0 puts
  // them 2.0 apart.
  const std::array<std::pair<engine::SceneNode*, engine::Vec3>, 4> layout{{
      {refs->wheelFL.Get(), {-GapBetweenWheels, 0.0f, FrontWheelsZPosition}},
      {refs->wheelFR.Get(), {GapBetweenWheels, 0.0f, FrontWheelsZPosition}},
      {refs->wheelRL.Get(), {-GapBetweenWheels, 0.0f, RearWheelsZPosition}},
      {refs->wheelRR.Get(), {GapBetweenWheels, 0.0f, RearWheelsZPosition}},
  }};
  for (const auto& [wheel, position] : layout) {
    if (!wheel) continue;
    wheel->SetLocalPosition(position);
    if (auto* sphere = wheel->Get<engine::SphereCollider>()) sphere->SetRadius(wheelRadious);
  }

  // The front-left joint is the template: without that wheel or its joint the other wheels' drives
  // stay untouched too.
  if (engine::SceneNode* frontLeft = refs->wheelFL.Get()) {
    if (auto* joint = frontLeft->Get<engine::ConfigurableJoint>()) {
      engine::JointDrive drive = joint->Drive(kVerticalAxis);
      drive.spring = SuspentionForce;
      drive.damper = Damper;
      for (const auto& [wheel, position] : layout)
        if (wheel)
          if (auto* wheelJoint = wheel->Get<engine::ConfigurableJoint>())
            wheelJoint->SetDrive(kVerticalAxis, drive);
    }
  }

  auto* car = Node().Get<carController>();
  if (!car) return;
  if (!refs->GroundRayPt) {
    // A negative wheelYPosition lengthens the ray: the defaults give 0.34 + 0.1 + 0.5 = 0.94.
    car->maxRayLength = wheelRadious + DeltaRayLength - wheelYPosition;
  } else {
    GroundRayPt = refs->GroundRayPt;
    // The height of the ray's origin is added: at y = 0.2 the defaults give 0.34 + 0.1 + 0.7 =
    // 1.14.
    car->maxRayLength =
        wheelRadious + DeltaRayLength + (GroundRayPt->LocalPosition().y - wheelYPosition);
  }
}

REGISTER_CLASS(VehicleEditor)
