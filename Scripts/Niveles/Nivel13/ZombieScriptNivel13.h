// ZombieScriptNivel13: a zombie of the landing zone ("Nivel13"). Health 3 or 4, it starts walking
// slowly or fast (variants 0 and 1), hurts the player through Nivel13Manager every 0.5 s while it
// attacks, and its agent stops and switches off at death.
#pragma once

#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class ZombieScriptNivel13 : public ZombiePerseguidor {
 public:
  ZombieScriptNivel13();

  engine::Ref<ZombieScriptNivel13> _zombieScriptNivel13;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<ZombieScriptNivel13>& c);

 protected:
  void DanarObjetivo() override;
  void AvisarMuerte() override;
};
