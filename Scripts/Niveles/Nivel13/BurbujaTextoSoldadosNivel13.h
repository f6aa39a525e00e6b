// BurbujaTextoSoldadosNivel13: the speech bubble of the soldiers, before and after the zombies are
// cleared ("Nivel13", table "TablaNivel13"). Advanced by the Space key; it never touches the
// on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps.
// The pages and the closing step follow Nivel13Manager::ZombiesEliminados.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoSoldadosNivel13 : public BurbujaTexto {
 public:
  BurbujaTextoSoldadosNivel13() : BurbujaTexto("TablaNivel13", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel13>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
