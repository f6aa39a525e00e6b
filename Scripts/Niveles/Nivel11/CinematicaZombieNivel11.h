// CinematicaZombieNivel11: the event target of the zombie cut-scene's animation; at its end it
// opens the captain's bubble for his talk after the attack.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CinematicaZombieNivel11 : public engine::GameScript {
 public:
  void ActivarDialogoCapitan();
  void DestruirZombiesCorriendoCinematica();

  static void Describe(engine::ClassBuilder<CinematicaZombieNivel11>& c);
};
