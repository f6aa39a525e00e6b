// PlayerNivel9BoxAtaque is the runner's strike area, shown by the strike animation for a moment:
// whatever it meets tagged "Enemy" is told "Death" (an enemy falls, an obstacle shrugs it off).
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class PlayerNivel9BoxAtaque : public engine::GameScript {
 public:
  void OnZoneEnter2D(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<PlayerNivel9BoxAtaque>& c);
};
