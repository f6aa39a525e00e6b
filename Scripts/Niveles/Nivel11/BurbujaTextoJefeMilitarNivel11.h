// BurbujaTextoJefeMilitarNivel11: the speech bubble of the military chief of the base, who asks for
// pizzas and starts the zombie cut-scene ("Nivel11", table "TablaNivel11"). Advanced by Pulsar,
// bound in the scene to the bubble's on-screen control. Typing, advancing and the reset are
// BurbujaTexto's; this class chooses the pages and performs the bubble's own opening and closing
// steps; the level's changes are Nivel11Manager's.
#pragma once

#include "Scripts/Dialogos/BurbujaTexto.h"

class BurbujaTextoJefeMilitarNivel11 : public BurbujaTexto {
 public:
  BurbujaTextoJefeMilitarNivel11() : BurbujaTexto("TablaNivel11", Avance::ControlDelHud) {}
  void Pulsar() { Avanzar(); }
  // Unfreezes whichever player of the level is active (first-person or third-person).
  void DescongelarPlayerManual();

  // Set when this bubble's closing has started the zombie cut-scene; the level manager clears
  // it when the scene starts.
  bool CinematicaZombies = false;

  static void Describe(engine::ClassBuilder<BurbujaTextoJefeMilitarNivel11>& c);

 protected:
  void ElegirDialogo() override;
  void PasosAlAbrir() override;
  void AlPasarAPagina2() override;
  void AntesDelReset() override;
  void DespuesDelReset() override;

 private:
  // The double-shot sound has played in this scene, or is not to be played.
  bool DobleDisaparoInstanciado = false;
};
