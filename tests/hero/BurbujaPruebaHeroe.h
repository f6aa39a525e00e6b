// BurbujaPruebaHeroe: the neighbour's two-page speech bubble of the hero test scene (table
// "TablaPrueba"). Opening takes the on-screen controls and freezes the hero; a tap on the bubble
// (Tocar, bound to its HUD button) advances it; closing gives the hero back. Typing, advancing
// and the reset are BurbujaTexto's.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaPruebaHeroe : public BurbujaTexto {
 public:
  BurbujaPruebaHeroe() : BurbujaTexto("TablaPrueba", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaPruebaHeroe>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void DespuesDelReset() override;
};
