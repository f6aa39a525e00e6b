// BurbujaTextoPersonaFotografoNivel15: the speech bubble of the photographer who wants pictures of
// the bones ("Nivel15", table "TablaNivel15"). Advanced by the Space key; it never touches the
// on-screen controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the
// pages and performs the bubble's own opening and closing steps.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoPersonaFotografoNivel15 : public BurbujaTexto {
 public:
  BurbujaTextoPersonaFotografoNivel15() : BurbujaTexto("TablaNivel15", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoPersonaFotografoNivel15>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
