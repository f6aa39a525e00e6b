// TriggerSubeAvionNivel13: the boarding zone beside the plane of "Nivel13". The scene keeps its
// node hidden until the zombies are cleared; the first "Player"-tagged shape to enter it ends the
// first-person part (Nivel13Manager::SubirAlAvion) and switches the zone off, so it fires once.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class BoxCollider;
}  // namespace engine

class TriggerSubeAvionNivel13 : public engine::GameScript {
 public:
  engine::Ref<engine::BoxCollider> _boxCollider;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<TriggerSubeAvionNivel13>& c);
};
