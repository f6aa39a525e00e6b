/*
 * Turns the vehicle's layout editor off when this script activates and back on when it
 * deactivates, and registers the part references that the editor reads.
 */
#include "AssetsExternos/Vehicles/References.h"

#include "AssetsExternos/Vehicles/VehicleEditor.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void References::Describe(engine::ClassBuilder<References>& c) {
  c.Field("GroundRayPt", &References::GroundRayPt)
      .Field("wheels", &References::wheels)
      .Field("wheelFL", &References::wheelFL)
      .Field("wheelFR", &References::wheelFR)
      .Field("wheelRL", &References::wheelRL)
      .Field("wheelRR", &References::wheelRR);
}

void References::OnActivated() {
  EnableEditor(false);
}

void References::OnDeactivated() {
  EnableEditor(true);
}

// A node without a VehicleEditor is left alone, so a vehicle may omit it.
void References::EnableEditor(bool enabled) {
  if (auto* editor = Node().Get<VehicleEditor>()) editor->SetEnabled(enabled);
}

REGISTER_CLASS(References)
