// BurbujaTextoCarritoNivel17: the speech bubble of the hot-dog cart; closing it completes its side
// mission ("Nivel17", table "TablaNivel17"). Advanced by the Space key; it never touches the on-
// screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages
// and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoCarritoNivel17 : public BurbujaTexto {
 public:
  BurbujaTextoCarritoNivel17() : BurbujaTexto("TablaNivel17", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoCarritoNivel17>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
