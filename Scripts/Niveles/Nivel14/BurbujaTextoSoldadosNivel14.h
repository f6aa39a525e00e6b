// BurbujaTextoSoldadosNivel14: the speech bubble of the soldiers: the intro, the wait for the
// burger and the helicopter ("Nivel14", table "TablaNivel14"). Advanced by the Space key; it never
// touches the on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class
// chooses the pages and performs the bubble's own opening and closing steps: the crash talk
// starts the level manager's crash sequence, the first talk and the burger talk release the
// hero through the manager.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoSoldadosNivel14 : public BurbujaTexto {
 public:
  BurbujaTextoSoldadosNivel14() : BurbujaTexto("TablaNivel14", Avance::TeclaEspacio) {}
  // The intro dialogue has been seen; the level manager sets it when the scene starts with the
  // intro already seen.
  bool IntroVista = false;

  static void Describe(engine::ClassBuilder<BurbujaTextoSoldadosNivel14>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
