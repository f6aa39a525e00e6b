/*
 * Answers the player's entry into the zone by enabling the hen's route script, playing its sound
 * and switching to the chase music. Each of the three singletons is optional, and its step is
 * skipped when it is absent.
 */
#include "Scripts/Niveles/Nivel2/ActivadorGallinaNivel2Script.h"

#include "Scripts/Niveles/Nivel2/Nivel2Manager.h"
#include "Scripts/Niveles/Nivel2/WaypointGallina.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void ActivadorGallinaNivel2Script::Describe(engine::ClassBuilder<ActivadorGallinaNivel2Script>&) {}
REGISTER_CLASS(ActivadorGallinaNivel2Script)

void ActivadorGallinaNivel2Script::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  if (WaypointGallina* gallina = WaypointGallina::waypointGallina.Get()) gallina->SetEnabled(true);
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    ConvencionesNivel::ReproducirSonido(sonidos->SonidoGallina);
  if (Nivel2Manager* manager = Nivel2Manager::nivel2Manager.Get())
    manager->MusicaDePersecucion(true);
  // Comes last, as it destroys the node this script belongs to; the chase is thus set off once.
  Destroy(&Node());
}
