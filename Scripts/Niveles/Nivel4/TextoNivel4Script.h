// TextoNivel4Script: the one-page message of "Nivel4" between the two runs of the sorting game,
// table "TablaNivel4". It types its page once, 0.1 s after the panel first begins, and Pulsar
// (the panel's on-screen control) reloads the scene for the next run once the page is typed.
#pragma once

#include <string>

#include "Scripts/Dialogos/DialogoTipeado.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class TextoNivel4Script : public DialogoTipeado {
 public:
  TextoNivel4Script() : DialogoTipeado("TablaNivel4") {}

  void OnBegin() override;
  // The keyboard's Space or Enter and the pad's south button press the panel's control too.
  void OnTick() override;
  engine::TimedSequence TypeText();
  void Pulsar();

  float letterPause = 0.025f;
  std::string FullText;
  std::string currentText;
  engine::Ref<engine::TextLabel> Texto;
  engine::Ref<engine::SceneNode> FlechaCerrar;
  bool TextoLeido = false;

  static void Describe(engine::ClassBuilder<TextoNivel4Script>& c);

 private:
  engine::TimedSequence MostrarMensaje();
};
