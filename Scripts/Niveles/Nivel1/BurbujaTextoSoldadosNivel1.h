// BurbujaTextoSoldadosNivel1: the speech bubble of the soldiers outside the flat; closing it
// completes mission 15 and leaves for "Nivel2" ("Nivel1", table "TablaNivel1"). Advanced by Tocar,
// bound in the scene to the bubble's on-screen control. Typing, advancing and the reset are
// BurbujaTexto's; this class chooses the pages and performs the bubble's own opening and closing
// steps. Steps marked [ClassName] belong to a level script that is not in the game yet and are
// added with it.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoSoldadosNivel1 : public BurbujaTexto {
 public:
  BurbujaTextoSoldadosNivel1() : BurbujaTexto("TablaNivel1", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel1>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void DespuesDelReset() override;
};
