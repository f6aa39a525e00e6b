// AutoManagerNivel2Script sends one traffic car down the street of "Nivel2" when the scene
// starts: a random one of Autos, at the street's entry, given the spawner's route unless the car
// model brings its own. No car comes while the hero heads for the school bus (backpack found,
// classroom not yet) nor once the soldiers have come.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AutoManagerNivel2Script : public engine::GameScript {
 public:
  std::vector<engine::TemplateRef> Autos;
  std::vector<engine::Ref<engine::SceneNode>> waypoints;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<AutoManagerNivel2Script>& c);
};
