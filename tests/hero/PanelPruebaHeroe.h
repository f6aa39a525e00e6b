// PanelPruebaHeroe: the one-page narration panel the radio opens in the hero test scene (table
// "TablaPrueba"). Opening freezes the hero and types the page at letterPause (a scene field);
// Tocar, bound to the panel's HUD button, closes it once the page is typed and does nothing
// before.
#pragma once

#include <string>

#include "Scripts/Dialogos/DialogoTipeado.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class PanelPruebaHeroe : public DialogoTipeado {
 public:
  PanelPruebaHeroe() : DialogoTipeado("TablaPrueba") {}

  void OnActivated() override;
  engine::TimedSequence TypeText();
  void Tocar();

  float letterPause = 0.1f;
  std::string TextoDialogo;
  std::string currentText;
  engine::Ref<engine::TextLabel> Texto;
  engine::Ref<engine::SceneNode> FlechaCerrar;
  bool TextoLeido = false;

  static void Describe(engine::ClassBuilder<PanelPruebaHeroe>& c);
};
