// ObstaculosNivel9Script is an obstacle of the exam run: touching it kills the runner. It is
// tagged "Enemy", so a strike reaches it, but a strike does nothing to it.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ObstaculosNivel9Script : public engine::GameScript {
 public:
  void OnZoneEnter2D(engine::SceneNode& other) override;
  // A strike: obstacles stand.
  void Death() {}

  static void Describe(engine::ClassBuilder<ObstaculosNivel9Script>& c);
};
