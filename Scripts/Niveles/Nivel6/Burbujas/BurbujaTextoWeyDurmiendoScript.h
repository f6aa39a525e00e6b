// BurbujaTextoWeyDurmiendoScript: the speech bubble of the sleeping pupil, who pays the hero for
// waking him ("Nivel6", table "TablaNivel6"). Advanced by Tocar, bound in the scene to the bubble's
// on-screen control. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoWeyDurmiendoScript : public BurbujaTexto {
 public:
  BurbujaTextoWeyDurmiendoScript() : BurbujaTexto("TablaNivel6", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoWeyDurmiendoScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AlEmpezarPagina1() override;
  void DespuesDelReset() override;
};
