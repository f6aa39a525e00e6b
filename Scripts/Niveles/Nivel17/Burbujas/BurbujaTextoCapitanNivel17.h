// BurbujaTextoCapitanNivel17: the speech bubble of the helicopter captain who drops the hero off
// ("Nivel17", table "TablaNivel17"). Advanced by the Space key; it never touches the on-screen
// controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and
// performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoCapitanNivel17 : public BurbujaTexto {
 public:
  BurbujaTextoCapitanNivel17() : BurbujaTexto("TablaNivel17", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoCapitanNivel17>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
