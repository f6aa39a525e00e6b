// BurbujaTextoFurroNivel6: the speech bubble of the boy in the animal costume; closing it completes
// his side mission ("Nivel6", table "TablaNivel6"). Advanced by Tocar, bound in the scene to the
// bubble's on-screen control. Typing, advancing and the reset are BurbujaTexto's; this class
// chooses the pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoFurroNivel6 : public BurbujaTexto {
 public:
  BurbujaTextoFurroNivel6() : BurbujaTexto("TablaNivel6", Avance::ControlDelHud) {}
  void Tocar() { Avanzar(); }

  static void Describe(engine::ClassBuilder<BurbujaTextoFurroNivel6>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
  void DespuesDelReset() override;
};
