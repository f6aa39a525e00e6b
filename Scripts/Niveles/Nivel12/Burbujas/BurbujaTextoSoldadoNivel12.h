// BurbujaTextoSoldadoNivel12: the speech bubble of the surviving soldier at the end of the level
// ("Nivel12", table "TablaNivel12"). Advanced by the Space key; it never touches the on-screen
// controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and
// performs the bubble's own opening and closing steps.
// Closing it hands over to Nivel12Manager by a node message.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoSoldadoNivel12 : public BurbujaTexto {
 public:
  BurbujaTextoSoldadoNivel12() : BurbujaTexto("TablaNivel12", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoSoldadoNivel12>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
