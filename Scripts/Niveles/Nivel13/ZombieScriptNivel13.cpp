/*
 * Fits the shared ZombiePerseguidor to this level: the constructor supplies the values, and the
 * two overrides report blows and deaths to Nivel13Manager, which keeps the player's health and the
 * kill count.
 */
#include "Scripts/Niveles/Nivel13/ZombieScriptNivel13.h"

#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidorDescribe.h"
#include "engine/core/SceneNode.h"

// At one blow every 0.5 s and 5 points a blow, a single zombie attacking without a break empties
// 100 health in about 10 s.
ZombieScriptNivel13::ZombieScriptNivel13()
    : ZombiePerseguidor(ValoresZombie{.saludMinima = 3,
                                      .saludMaxima = 4,
                                      .variantesIniciales = {0, 1},
                                      .periodoDano = 0.5,
                                      .apagarAgenteAlMorir = true,
                                      .avisarDejaDeAtacar = true}) {}

void ZombieScriptNivel13::Describe(engine::ClassBuilder<ZombieScriptNivel13>& c) {
  c.Field("_zombieScriptNivel13", &ZombieScriptNivel13::_zombieScriptNivel13);
  DescribeZombiePerseguidor(c);
}
REGISTER_CLASS(ZombieScriptNivel13)

void ZombieScriptNivel13::OnCreate() {
  _zombieScriptNivel13 = Node().Get<ZombieScriptNivel13>();
  ZombiePerseguidor::OnCreate();
}

void ZombieScriptNivel13::DanarObjetivo() {
  if (Nivel13Manager* manager = Nivel13Manager::nivel13Manager.Get()) manager->RestarSaludPlayer();
}

void ZombieScriptNivel13::AvisarMuerte() {
  // Each report counts as one kill towards the 24.
  if (Nivel13Manager* manager = Nivel13Manager::nivel13Manager.Get()) manager->ZombiesDeath();
}
