/*
 * Fits the shared ZombiePerseguidor to this level: the constructor supplies the values, and the
 * two overrides pass blows and deaths to Nivel12Manager, which keeps the soldier's health and the
 * kill count.
 */
#include "Scripts/Niveles/Nivel12/ZombieScriptNivel12.h"

#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidorDescribe.h"
#include "engine/core/SceneNode.h"

ZombieScriptNivel12::ZombieScriptNivel12()
    : ZombiePerseguidor(ValoresZombie{.saludMinima = 1,
                                      .saludMaxima = 2,
                                      .variantesIniciales = {0, 1},
                                      .periodoDano = 1.0,
                                      .apagarAgenteAlMorir = true}) {}

void ZombieScriptNivel12::Describe(engine::ClassBuilder<ZombieScriptNivel12>& c) {
  c.Field("_zombieScriptNivel12", &ZombieScriptNivel12::_zombieScriptNivel12);
  DescribeZombiePerseguidor(c);
}
REGISTER_CLASS(ZombieScriptNivel12)

void ZombieScriptNivel12::OnCreate() {
  // The node's reference to this script is filled before the base class does its own setup.
  _zombieScriptNivel12 = Node().Get<ZombieScriptNivel12>();
  ZombiePerseguidor::OnCreate();
}

void ZombieScriptNivel12::DanarObjetivo() {
  // With no manager the blow is dropped; otherwise it costs the soldier 5 health.
  if (Nivel12Manager* manager = Nivel12Manager::nivel12Manager.Get()) manager->RestarSaludSoldado();
}

void ZombieScriptNivel12::AvisarMuerte() {
  if (Nivel12Manager* manager = Nivel12Manager::nivel12Manager.Get()) manager->ZombiesDeath();
}
