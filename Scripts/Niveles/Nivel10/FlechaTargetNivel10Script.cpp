/*
 * Turns one crossing of an arrow into one step of the race: the chain advances by showing the next
 * node, or Nivel10Manager is told of the win, and the arrow then switches itself off.
 */
#include "Scripts/Niveles/Nivel10/FlechaTargetNivel10Script.h"

#include "Scripts/Niveles/Nivel10/Nivel10Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void FlechaTargetNivel10Script::Describe(engine::ClassBuilder<FlechaTargetNivel10Script>& c) {
  c.Field("SiguienteTarget", &FlechaTargetNivel10Script::SiguienteTarget)
      .Field("TargetGanador", &FlechaTargetNivel10Script::TargetGanador);
}

void FlechaTargetNivel10Script::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("ignoreSensor")) return;
  if (TargetGanador) {
    if (Nivel10Manager::nivel10Manager) Nivel10Manager::nivel10Manager->Ganador();
  } else {
    if (SoundsManager::soundsManager)
      ConvencionesNivel::ReproducirSonido(SoundsManager::soundsManager->SonidoGolpeMetal);
    ConvencionesNivel::Mostrar(SiguienteTarget.Get());
  }
  // Comes after both branches, so an arrow already passed cannot ring or win again.
  Node().SetActive(false);
}

REGISTER_CLASS(FlechaTargetNivel10Script)
