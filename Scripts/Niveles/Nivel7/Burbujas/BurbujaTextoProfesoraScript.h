// BurbujaTextoProfesoraScript: the speech bubble of the teacher; its closings hide the bubble
// through each branch and may leave for "Nivel9" or "Nivel6" ("Nivel7", table "TablaNivel7").
// Advanced by Tocar, bound in the scene to the bubble's on-screen control. Typing, advancing and
// the reset are BurbujaTexto's; this class chooses the pages and performs the bubble's own opening
// and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoProfesoraScript : public BurbujaTexto {
 public:
  BurbujaTextoProfesoraScript() : BurbujaTexto("TablaNivel7", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }
  // Leaves for "Nivel9" once, however often it is called.
  void IrAlNivel9();

  static void Describe(engine::ClassBuilder<BurbujaTextoProfesoraScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void Cerrar() override;

 private:
  bool CargandoIrAlNivel9 = false;
};
