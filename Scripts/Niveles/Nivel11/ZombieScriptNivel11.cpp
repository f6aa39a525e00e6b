/*
 * Supplies the base level's values to ZombiePerseguidor, which holds the shared behaviour, and
 * routes its damage and death hooks to Nivel11Manager. The zombie keeps no score itself.
 */
#include "Scripts/Niveles/Nivel11/ZombieScriptNivel11.h"

#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidorDescribe.h"
#include "engine/core/SceneNode.h"

ZombieScriptNivel11::ZombieScriptNivel11()
    : ZombiePerseguidor(ValoresZombie{.saludMinima = 2,
                                      .saludMaxima = 3,
                                      .variantesIniciales = {0, 1, 2},
                                      .periodoDano = 1.0}) {}

void ZombieScriptNivel11::Describe(engine::ClassBuilder<ZombieScriptNivel11>& c) {
  c.Field("_zombieScriptNivel11", &ZombieScriptNivel11::_zombieScriptNivel11);
  DescribeZombiePerseguidor(c);
}
REGISTER_CLASS(ZombieScriptNivel11)

void ZombieScriptNivel11::OnCreate() {
  _zombieScriptNivel11 = Node().Get<ZombieScriptNivel11>();
  // The base class has its own creation step, so this override must keep calling it.
  ZombiePerseguidor::OnCreate();
}

void ZombieScriptNivel11::DanarObjetivo() {
  // At 5 health per call and one call a second, a single attacker empties 100 health in about 20
  // seconds.
  if (Nivel11Manager* manager = Nivel11Manager::nivel11Manager.Get()) manager->RestarSaludPlayer();
}

void ZombieScriptNivel11::AvisarMuerte() {
  // Must be reported once per zombie, since the manager counts calls towards its 14.
  if (Nivel11Manager* manager = Nivel11Manager::nivel11Manager.Get()) manager->ZombiesDeath();
}
