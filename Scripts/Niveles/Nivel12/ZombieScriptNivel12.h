// ZombieScriptNivel12: a zombie of the sniper rescue ("Nivel12"). Health 1 or 2, it starts walking
// slowly or fast (variants 0 and 1), chases the soldier on the ground and hurts him through
// Nivel12Manager every second while it attacks; its agent stops and switches off at death.
#pragma once

#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class ZombieScriptNivel12 : public ZombiePerseguidor {
 public:
  ZombieScriptNivel12();

  engine::Ref<ZombieScriptNivel12> _zombieScriptNivel12;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<ZombieScriptNivel12>& c);

 protected:
  void DanarObjetivo() override;
  void AvisarMuerte() override;
};
