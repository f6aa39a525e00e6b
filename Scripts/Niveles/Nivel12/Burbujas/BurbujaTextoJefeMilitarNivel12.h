// BurbujaTextoJefeMilitarNivel12: the speech bubble of the military chief at the start of the level
// ("Nivel12", table "TablaNivel12"). Advanced by the Space key; it never touches the on-screen
// controls. Typing, advancing and the reset are BurbujaTexto's; this class chooses the pages and
// performs the bubble's own opening and closing steps.
// Closing it hands over to Nivel12Manager by a node message.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoJefeMilitarNivel12 : public BurbujaTexto {
 public:
  BurbujaTextoJefeMilitarNivel12() : BurbujaTexto("TablaNivel12", Avance::TeclaEspacio) {}

  static void Describe(engine::ClassBuilder<BurbujaTextoJefeMilitarNivel12>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AntesDelReset() override;
};
