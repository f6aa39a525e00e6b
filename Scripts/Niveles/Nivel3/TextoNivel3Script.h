// TextoNivel3Script: the shopkeeper's two-page narration panel in "Nivel3", table "TablaNivel3",
// advanced by Tocar. It types and advances as every BurbujaTexto, at the scene's letterPause, but
// page 2 keeps the typed page 1 text and there is no reset: the panel is used once per visit
// (the shopkeeper is renamed so he cannot be addressed again, or the closing leaves for "Nivel4"
// at once, without fade). The marker, the objective lines and the talk flag it changes belong to
// the level's interaction zone, BoxInteractNivel3.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class TextoNivel3Script : public BurbujaTexto {
 public:
  static engine::Ref<TextoNivel3Script> textoNivel3Script;

  TextoNivel3Script() : BurbujaTexto("TablaNivel3", Avance::ControlDelHud) {
    letterPause = 0.0f;  // the scene sets it
    limpiaPagina1AlEmpezarPagina2_ = false;
  }

  void OnCreate() override;
  void Tocar() { Avanzar(); }

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> Vendedor;

  static void Describe(engine::ClassBuilder<TextoNivel3Script>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void Cerrar() override;
};
