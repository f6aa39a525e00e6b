// GameManagerNivel11 is the keyboard helper of the first-person scenes: Tab returns to the first
// scene of the build list, Escape shows and hides the panel that lists the controls.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class GameManagerNivel11 : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> controls;
  bool showControls = false;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<GameManagerNivel11>& c);
};
