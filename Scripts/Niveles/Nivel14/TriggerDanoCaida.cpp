/*
 * Turns the hero's fall into a failed attempt in one pass: the game stops and the hero's
 * controller is shut off before the side mission is credited, and the trigger's own node is
 * removed last.
 */
#include "Scripts/Niveles/Nivel14/TriggerDanoCaida.h"

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void TriggerDanoCaida::Describe(engine::ClassBuilder<TriggerDanoCaida>&) {}
REGISTER_CLASS(TriggerDanoCaida)

void TriggerDanoCaida::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  Nivel14Manager* manager = Nivel14Manager::nivel14Manager.Get();
  // Without a level manager the panel argument is null and the mission credit is skipped, but the
  // controller is still shut off.
  ConvencionesNivel::DetenerJuegoConPantalla(
      GetEngine(), manager ? manager->PanelObjetivoFallado.Get() : nullptr);
  if (FPSController* controlador = FPSController::fPSController.Get()) {
    controlador->CongelarPlayer();
    controlador->SetEnabled(false);
  }
  if (manager) manager->CompletarLanzateDelTecho();
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    ConvencionesNivel::ReproducirSonido(sonidos->SonidoError);
  Destroy(&Node());
}
