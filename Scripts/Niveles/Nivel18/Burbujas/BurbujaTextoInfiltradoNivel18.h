// BurbujaTextoInfiltradoNivel18: the speech bubble of the infiltrator who sends the hero to the
// generator ("Nivel18", table "TablaNivel18"). Advanced by the Space key; it never touches the
// on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoInfiltradoNivel18 : public BurbujaTexto {
 public:
  BurbujaTextoInfiltradoNivel18() : BurbujaTexto("TablaNivel18", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoInfiltradoNivel18>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
