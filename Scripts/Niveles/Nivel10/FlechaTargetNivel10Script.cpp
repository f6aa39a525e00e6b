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
  // Only a race still on can be won: a car that coasts through the finish after the clock ran
  // out wins nothing, and no arrow counts after a win.
  Nivel10Manager* carrera = Nivel10Manager::nivel10Manager.Get();
  if (!other.CompareTag("ignoreSensor") || !carrera || !carrera->EnCarrera) return;
  if (TargetGanador) {
    carrera->Ganador();
  } else {
    if (SoundsManager::soundsManager)
      ConvencionesNivel::ReproducirSonido(SoundsManager::soundsManager->SonidoGolpeMetal);
    ConvencionesNivel::Mostrar(SiguienteTarget.Get());
  }
  Node().SetActive(false);
}

REGISTER_CLASS(FlechaTargetNivel10Script)
