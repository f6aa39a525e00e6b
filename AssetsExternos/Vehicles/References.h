// References names the parts of a vehicle that its other scripts lay out: the ground-ray origin,
// the node holding the wheels and the four wheels. While it is active the vehicle is in play and
// the layout editor (VehicleEditor on the same node) stays switched off; when it is inactive the
// editor runs.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class References : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> GroundRayPt;
  engine::Ref<engine::SceneNode> wheels;
  engine::Ref<engine::SceneNode> wheelFL;
  engine::Ref<engine::SceneNode> wheelFR;
  engine::Ref<engine::SceneNode> wheelRL;
  engine::Ref<engine::SceneNode> wheelRR;

  void OnActivated() override;
  void OnDeactivated() override;

  static void Describe(engine::ClassBuilder<References>& c);

 private:
  void EnableEditor(bool enabled);
};
