// ZombieScriptNivel11: a zombie of the overrun military base ("Nivel11"). Health 2 or 3, it starts
// walking slowly, fast or very slowly (variants 0, 1 and 2), hurts the first-person player through
// Nivel11Manager once a second while it attacks; at death its agent stays on with speed 0.
#pragma once

#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class ZombieScriptNivel11 : public ZombiePerseguidor {
 public:
  ZombieScriptNivel11();

  engine::Ref<ZombieScriptNivel11> _zombieScriptNivel11;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<ZombieScriptNivel11>& c);

 protected:
  void DanarObjetivo() override;
  void AvisarMuerte() override;
};
