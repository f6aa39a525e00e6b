// TextoNivel2GranjeroScript: the farmer's two-page narration panel in "Nivel2", table
// "TablaNivel2", advanced by Tocar (the panel's on-screen control). It types and advances as every
// BurbujaTexto, at the scene's letterPause; its pages and closings follow the hen and egg errands.
// The scene changes each step makes (the farmer calmed, the hen shown, the chase begun, the eggs
// obtained) are Nivel2Manager's.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class TextoNivel2GranjeroScript : public BurbujaTexto {
 public:
  static engine::Ref<TextoNivel2GranjeroScript> textoNivel2GranjeroScript;

  TextoNivel2GranjeroScript() : BurbujaTexto("TablaNivel2", Avance::ControlDelHud) {
    letterPause = 0.0f;  // the scene sets it
  }

  void OnCreate() override;
  void Tocar() { Avanzar(); }
  // Gives the player back after the egg panel: unfreezes and captures the cursor.
  void DescongelarPlayerManual();

  static void Describe(engine::ClassBuilder<TextoNivel2GranjeroScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AlEmpezarPagina1() override;
  void AlEmpezarPagina2() override;
  void DespuesDelReset() override;
};
