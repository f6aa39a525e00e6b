// BurbujaTextoEspiaNivel18: the speech bubble of the spy at the start of the level ("Nivel18",
// table "TablaNivel18"). Advanced by the Space key; it never touches the on-screen controls.
// Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and performs the
// bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoEspiaNivel18 : public BurbujaTexto {
 public:
  BurbujaTextoEspiaNivel18() : BurbujaTexto("TablaNivel18", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel18>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
