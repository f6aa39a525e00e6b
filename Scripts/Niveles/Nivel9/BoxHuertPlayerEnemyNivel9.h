// BoxHuertPlayerEnemyNivel9 is an enemy's deadly body: the runner touching it dies.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BoxHuertPlayerEnemyNivel9 : public engine::GameScript {
 public:
  void OnZoneEnter2D(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<BoxHuertPlayerEnemyNivel9>& c);
};
