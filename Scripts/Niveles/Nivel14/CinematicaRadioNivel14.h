// CinematicaRadioNivel14 is the trigger volume in front of the radio's marker: when the hero
// walks in, it holds him for the first talk with the captain, shows the radio camera, opens the
// captain's bubble a second later and drops the ammunition box a few seconds after that. It
// fires once: its own volume goes off at the first entry.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class BoxCollider;
}  // namespace engine

class CinematicaRadioNivel14 : public engine::GameScript {
 public:
  engine::Ref<engine::BoxCollider> _boxCollider;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  void IniciarBurbuja();
  void LanzaMunicion();

  static void Describe(engine::ClassBuilder<CinematicaRadioNivel14>& c);
};
