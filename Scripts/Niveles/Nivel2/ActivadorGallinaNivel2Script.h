// ActivadorGallinaNivel2Script is the trigger by the hen of "Nivel2": when the player runs into
// it the hen starts running its route, the chase music replaces the background music, and the
// trigger removes itself.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ActivadorGallinaNivel2Script : public engine::GameScript {
 public:
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<ActivadorGallinaNivel2Script>& c);
};
