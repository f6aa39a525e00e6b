/*
 * Freezes the hero while the spy talks; closing the bubble starts the level's ending, with the spy
 * walking away during the wait before "Nivel18".
 */
#include "Scripts/Niveles/Nivel17/Burbujas/BurbujaTextoEspiaNivel17.h"

#include "Scripts/Dialogos/BurbujaTextoDescribe.h"
#include "Scripts/Niveles/Nivel17/Nivel17Manager.h"
#include "Scripts/Niveles/Nivel2/PersonasWaypointsNivel2.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/SceneNode.h"

namespace {

Nivel17Manager* m() {
  return Nivel17Manager::nivel17Manager.Get();
}

// The spy walks off along his route, seen from the closing camera.
void EcharAAndarAlEspia(const engine::Ref<engine::SceneNode>& espia) {
  if (!espia) return;
  // The animation and the route script are separate components, and either may be absent without
  // stopping the other.
  if (auto* animador = espia->Get<engine::AnimationController>()) animador->Play("Walking");
  if (auto* ruta = espia->Get<PersonasWaypointsNivel2>()) ruta->SetEnabled(true);
}

}  // namespace

void BurbujaTextoEspiaNivel17::Describe(engine::ClassBuilder<BurbujaTextoEspiaNivel17>& c) {
  DescribeBurbuja(c);
}
REGISTER_CLASS(BurbujaTextoEspiaNivel17)

void BurbujaTextoEspiaNivel17::ElegirDialogo() {
  Paginas("S019", "S020");
}

void BurbujaTextoEspiaNivel17::PasosAlAbrir() {
  CongelarPlayerDirecto();
  OcultarPuntoCentral();
}

void BurbujaTextoEspiaNivel17::AntesDelReset() {
  if (m()) {
    m()->EspiaSeVa();
    EcharAAndarAlEspia(m()->HombreEspia);
  }
  DescongelarPlayerDirecto();
  // The captain's and the cart's bubbles show the central point again here; this one keeps it
  // hidden for the closing shot.
  OcultarPuntoCentral();
  OcultarPanelMisionesSecundarias();
  ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}
