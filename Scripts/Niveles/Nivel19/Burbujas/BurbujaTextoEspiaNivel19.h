// BurbujaTextoEspiaNivel19: the speech bubble of the spy at the start of the level ("Nivel19",
// table "TablaNivel19"). Advanced by the Space key; it never touches the on-screen controls.
// Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and performs the
// bubble's own opening and closing steps; its closing hands over to Nivel19Manager.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoEspiaNivel19 : public BurbujaTexto {
 public:
  BurbujaTextoEspiaNivel19() : BurbujaTexto("TablaNivel19", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel19>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
