// BurbujaTextoPrefectoScript: the speech bubble of the school's prefect at the entrance, who
// sends the hero to his classroom ("Nivel6", table "TablaNivel6"). Advanced by Tocar, bound in the
// scene to the bubble's on-screen control. Typing, advancing and the reset are BurbujaTexto's; this
// class chooses the pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoPrefectoScript : public BurbujaTexto {
 public:
  BurbujaTextoPrefectoScript() : BurbujaTexto("TablaNivel6", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoPrefectoScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AlEmpezarPagina1() override;
  void DespuesDelReset() override;
};
