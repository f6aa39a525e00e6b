/*
 * Turns a hit into its effects: a camera shake, an explosion, points and a sound, then the removal
 * of the node. Camera and score are reached through their shared references, so an enemy needs no
 * links to them.
 */
#include "Scripts/Niveles/Nivel9/EnemyNivel9Script.h"

#include "Scripts/Niveles/Nivel9/CameraSmoothFollowNivel9.h"
#include "Scripts/Niveles/Nivel9/Nivel9ManagerScript.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace {
constexpr float kSacudidaSegundos = 0.2f;
constexpr float kSacudidaMagnitud = 0.04f;
}  // namespace

void EnemyNivel9Script::Describe(engine::ClassBuilder<EnemyNivel9Script>& c) {
  c.Field("Explo", &EnemyNivel9Script::Explo).Method("Death", &EnemyNivel9Script::Death);
}
REGISTER_CLASS(EnemyNivel9Script)

void EnemyNivel9Script::Death() {
  // Two strike overlaps in one frame reach an enemy already on its way out: it scores once.
  if (Node().IsDestroyRequested()) return;
  CameraSmoothFollowNivel9::Sacudir(kSacudidaSegundos, kSacudidaMagnitud);
  // The explosion is a separate node placed where the enemy stands, so it outlives it.
  if (Explo) Instantiate(Explo, Node().Position(), engine::kIdentityRotation);
  if (Nivel9ManagerScript* manager = Nivel9ManagerScript::nivel9ManagerScript.Get())
    manager->SumarPuntos();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoEnemyDie);
  // Requested last; the guard at the top of Death relies on this request.
  Destroy(&Node());
}
