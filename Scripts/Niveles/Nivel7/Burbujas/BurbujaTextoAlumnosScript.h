// BurbujaTextoAlumnosScript: the speech bubble of the pupils who ask for the locker key ("Nivel7",
// table "TablaNivel7"). Advanced by Tocar, bound in the scene to the bubble's on-screen control.
// Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and performs the
// bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoAlumnosScript : public BurbujaTexto {
 public:
  BurbujaTextoAlumnosScript() : BurbujaTexto("TablaNivel7", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoAlumnosScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void DespuesDelReset() override;
};
