// BurbujaTextoTraderScript: the speech bubble of the trader who has the locker key ("Nivel8", table
// "TablaNivel8"). Advanced by Tocar, bound in the scene to the bubble's on-screen control. Typing,
// advancing and the reset are BurbujaTexto's; this class chooses the pages and performs the
// bubble's own opening and closing steps; the room's changes are Nivel8Manager's.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoTraderScript : public BurbujaTexto {
 public:
  BurbujaTextoTraderScript() : BurbujaTexto("TablaNivel8", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoTraderScript>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void DespuesDelReset() override;
};
