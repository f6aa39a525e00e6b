// BurbujaTextoInfiltrado2Nivel18: the speech bubble of the second infiltrator, who asks for the
// drill ("Nivel18", table "TablaNivel18"). Advanced by the Space key; it never touches the
// on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoInfiltrado2Nivel18 : public BurbujaTexto {
 public:
  BurbujaTextoInfiltrado2Nivel18() : BurbujaTexto("TablaNivel18", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoInfiltrado2Nivel18>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
