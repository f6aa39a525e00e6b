// BurbujaTextoNinosNivel19: the speech bubble of the children who lend the hero their rat-catching
// drone ("Nivel19", table "TablaNivel19"). Advanced by the Space key; it never touches the
// on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps; its closing hands over to
// Nivel19Manager (the drone handed over, or the hero sent home).
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoNinosNivel19 : public BurbujaTexto {
 public:
  BurbujaTextoNinosNivel19() : BurbujaTexto("TablaNivel19", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoNinosNivel19>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
