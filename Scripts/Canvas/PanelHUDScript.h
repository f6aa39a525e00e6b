// PanelHUDScript lets HUD buttons open and close a panel by name: a button's click calls
// Mostrar, Ocultar or Alternar on the panel's node, which shows or hides that node.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class PanelHUDScript : public engine::GameScript {
 public:
  void Mostrar();
  void Ocultar();
  void Alternar();

  static void Describe(engine::ClassBuilder<PanelHUDScript>& c);
};
