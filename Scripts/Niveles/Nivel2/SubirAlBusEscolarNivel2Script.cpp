/*
 * Turns the player's step into the zone into a timed departure by bus. OnZoneEnter makes the
 * immediate changes in one call and then starts IrAlSiguenteNivel, which waits, sets the bus
 * moving, waits again and changes the scene. The hero, canvas and manager are reached through
 * their static references, and each is skipped when absent. Nothing here undoes the changes, since
 * the sequence ends by leaving the scene.
 */
#include "Scripts/Niveles/Nivel2/SubirAlBusEscolarNivel2Script.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel2/BusWaypointsNivel2.h"
#include "Scripts/Niveles/Nivel2/Nivel2Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr double kEsperaArranque = 1.5;
constexpr double kEsperaCambioDeNivel = 4.5;

}  // namespace

void SubirAlBusEscolarNivel2Script::Describe(
    engine::ClassBuilder<SubirAlBusEscolarNivel2Script>& c) {
  c.Field("Ubicacion", &SubirAlBusEscolarNivel2Script::Ubicacion)
      .Field("BusEscolar", &SubirAlBusEscolarNivel2Script::BusEscolar)
      .Field("CameraBusEscolar", &SubirAlBusEscolarNivel2Script::CameraBusEscolar)
      .Method("IrAlSiguenteNivel", &SubirAlBusEscolarNivel2Script::IrAlSiguenteNivel);
}
REGISTER_CLASS(SubirAlBusEscolarNivel2Script)

void SubirAlBusEscolarNivel2Script::OnCreate() {
  _boxCollider = Node().Get<engine::BoxCollider>();
  _meshRenderer = Node().Get<engine::MeshRenderer>();
}

void SubirAlBusEscolarNivel2Script::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  // With its collider off the zone cannot be entered again, which would start a second departure
  // sequence. The tag test comes first so that another object passing through does not use up the
  // trigger.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (_meshRenderer) _meshRenderer->SetEnabled(false);
  ConvencionesNivel::Mostrar(CameraBusEscolar.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoEnciendeMotor);
  if (PlayerBasicoScript* jugador = PlayerBasicoScript::playerBasicoScript.Get())
    jugador->CongelarPlayer();
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    ConvencionesNivel::Ocultar(canvas->PuntoCentral.Get());
    ConvencionesNivel::Ocultar(canvas->PanelMisionesSecundarias.Get());
    canvas->DesactivarControles();  // the bus drives the hero away
  }
  if (Nivel2Manager* manager = Nivel2Manager::nivel2Manager.Get()) {
    manager->DesactivarHUDMisiones();
    ConvencionesNivel::Ocultar(manager->Player.Get());
  }
  StartSequence(IrAlSiguenteNivel());
}

// The scene changes 6 s after boarding (1.5 + 4.5). A missing bus or route script skips only the
// drive, and the change still happens.
engine::TimedSequence SubirAlBusEscolarNivel2Script::IrAlSiguenteNivel() {
  co_await engine::WaitSeconds(kEsperaArranque);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoMotorAndando);
  if (BusEscolar)
    if (auto* bus = BusEscolar->Get<BusWaypointsNivel2>()) bus->SetEnabled(true);
  co_await engine::WaitSeconds(kEsperaCambioDeNivel);
  ConvencionesNivel::CambiarDeEscena(Ubicacion);
}
