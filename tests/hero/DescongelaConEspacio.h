// DescongelaConEspacio: stands for a dialogue that the Space key closes. In the first frame Space
// goes down it unfreezes the player node and closes, before the player's own frame runs (as a
// bubble on the HUD does), so a test can check that the same press is not also a jump.
#pragma once

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

class DescongelaConEspacio : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> Jugador;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<DescongelaConEspacio>& c);
};
