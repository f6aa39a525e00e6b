/*
 * Turns a player's step into the trigger zone into one scene change. OnCreate caches the collider,
 * OnZoneEnter uses its enabled state as the once-only latch, then plays the sound and asks for the
 * scene named by Ubicacion.
 */
#include "Scripts/TeletransportarPuerta/TeletransportarPuertaScript.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/physics/BoxCollider.h"

void TeletransportarPuertaScript::OnCreate() {
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void TeletransportarPuertaScript::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  // Several of the player's shapes can enter in one step; the first one uses the door.
  if (_boxCollider) {
    if (!_boxCollider->Enabled()) return;
    _boxCollider->SetEnabled(false);
  }
  // The sound is optional: a scene with no SoundsManager still changes, in silence.
  if (SoundsManager::soundsManager)
    ConvencionesNivel::ReproducirSonido(SoundsManager::soundsManager->SonidoPuertaPrefab);
  ConvencionesNivel::CambiarDeEscena(Ubicacion);
}

void TeletransportarPuertaScript::Describe(engine::ClassBuilder<TeletransportarPuertaScript>& c) {
  c.Field("Ubicacion", &TeletransportarPuertaScript::Ubicacion);
}

REGISTER_CLASS(TeletransportarPuertaScript)
