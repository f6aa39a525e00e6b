// BurbujaTextoEspiaNivel17: the speech bubble of the spy who leads the hero on to "Nivel18"
// ("Nivel17", table "TablaNivel17"). Advanced by the Space key; it never touches the on-screen
// controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and
// performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoEspiaNivel17 : public BurbujaTexto {
 public:
  BurbujaTextoEspiaNivel17() : BurbujaTexto("TablaNivel17", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel17>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
