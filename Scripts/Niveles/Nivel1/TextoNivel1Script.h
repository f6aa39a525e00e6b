// TextoNivel1Script: the mother's one-page narration panel in "Nivel1" (also the greeting at the
// end of the opening cut-scene), table "TablaNivel1". Each opening picks the page the story has
// reached, types it (DialogoTipeado::TipearPagina at letterPause, a scene field) and, once it is
// typed, Tocar (bound to the panel's on-screen control) closes it with the follow-up of the
// first case that applies. When no case applies the panel stays open.
// Steps marked [Nivel1Manager] belong to the level manager and are added with it.
#pragma once

#include <string>

#include "Scripts/Dialogos/DialogoTipeado.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class TextoNivel1Script : public DialogoTipeado {
 public:
  TextoNivel1Script() : DialogoTipeado("TablaNivel1") {}

  void OnActivated() override;
  // The keyboard's Space or Enter and the pad's south button press the panel's control too.
  void OnTick() override;
  engine::TimedSequence TypeText();
  void Tocar();
  void LimpiarBurbujatexto();
  // Gives the player back after the egg-delivery panel: unfreezes and captures the cursor.
  void DescongelarPlayerManual();

  float letterPause = 0.1f;
  std::string TextoDialogo;
  std::string Texto1;
  std::string currentText;
  engine::Ref<engine::TextLabel> Texto;
  engine::Ref<engine::SceneNode> FlechaCerrar;
  bool TextoLeido = false;
  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> PanelMisionHuevosCompletada;
  engine::Ref<engine::SceneNode> Mision5BuscaTuMochila;

  static void Describe(engine::ClassBuilder<TextoNivel1Script>& c);

 private:
  void ElegirTexto();
  void AlTerminarPagina();
  // The follow-up of the first case that applies; false when none does.
  bool CerrarSegunLaHistoria();
};
