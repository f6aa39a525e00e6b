/*
 * Sets up one of two bus rides, chosen in OnBegin by whether the history exam mission is visible.
 * The outward ride only needs the running engine sound, since the bus script drives and leaves by
 * itself. The return ride first prepares the bus and camera, then starts two delayed calls and a
 * sound sequence that run side by side.
 */
#include "Scripts/Niveles/Nivel5/Nivel5Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel5/BusWaypointsNivel5.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<Nivel5Manager> Nivel5Manager::nivel5Manager;

namespace {

const engine::Vec3 kInicioRegreso{26.34648f, -0.1536903f, -72.6343f};
constexpr float kGiroRegreso = -270.0f;
constexpr double kEsperaArranque = 1.0;
constexpr double kDuracionRegreso = 10.0;

// Gives null both for an empty reference and for a node without the bus script, so callers need a
// single check.
BusWaypointsNivel5* Bus(engine::SceneNode* nodo) {
  return nodo ? nodo->Get<BusWaypointsNivel5>() : nullptr;
}

}  // namespace

void Nivel5Manager::Describe(engine::ClassBuilder<Nivel5Manager>& c) {
  c.Static("nivel5Manager", &Nivel5Manager::nivel5Manager)
      .Field("BusEscolar", &Nivel5Manager::BusEscolar)
      .Field("Camera", &Nivel5Manager::Camera)
      .Field("CameraRegreso", &Nivel5Manager::CameraRegreso)
      .Field("SonidoEnciendeMotor", &Nivel5Manager::SonidoEnciendeMotor)
      .Field("SonidoMotorAndando", &Nivel5Manager::SonidoMotorAndando)
      .Method("DarCamaraABus", &Nivel5Manager::DarCamaraABus)
      .Method("IrAlNivel2", &Nivel5Manager::IrAlNivel2)
      .Method("TiempoDeSonidos", &Nivel5Manager::TiempoDeSonidos);
}
REGISTER_CLASS(Nivel5Manager)

void Nivel5Manager::OnCreate() {
  nivel5Manager = this;
}

void Nivel5Manager::OnBegin() {
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
  if (!ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) {
    ConvencionesNivel::Mostrar(SonidoMotorAndando.Get());
    return;
  }
  PrepararRegreso();
  // Both delays count from this moment, so the bus has about nine seconds of driving between being
  // switched on and the change of scene. The names match the methods registered in Describe.
  CallLater("DarCamaraABus", kEsperaArranque);
  CallLater("IrAlNivel2", kDuracionRegreso);
  StartSequence(TiempoDeSonidos());
}

// The return route replaces the outward one while the bus stands still at its start.
void Nivel5Manager::PrepararRegreso() {
  ConvencionesNivel::Ocultar(Camera.Get());
  ConvencionesNivel::Mostrar(CameraRegreso.Get());
  if (BusWaypointsNivel5* bus = Bus(BusEscolar.Get())) {
    // Switching the script off first keeps the bus from driving until DarCamaraABus enables it
    // again, so it waits at the new start with its new route.
    bus->SetEnabled(false);
    bus->waypoints.clear();
    bus->waypoints.insert(bus->waypoints.end(), bus->waypointsRegreso.begin(),
                          bus->waypointsRegreso.end());
  }
  if (BusEscolar) {
    BusEscolar->SetPosition(kInicioRegreso);
    // This turns the bus from its current orientation instead of setting an absolute one; a turn
    // of -270 degrees ends facing the same way as one of +90.
    BusEscolar->Rotate({0.0f, kGiroRegreso, 0.0f});
  }
}

void Nivel5Manager::DarCamaraABus() {
  if (BusWaypointsNivel5* bus = Bus(BusEscolar.Get())) bus->SetEnabled(true);
}

// The change comes by time alone and does not wait for the bus to finish its route.
void Nivel5Manager::IrAlNivel2() {
  ConvencionesNivel::CambiarDeEscena("Nivel2");
}

// The waits add up: the ignition sound is shown at 0.2 s and the running engine at 0.6 s, both
// before the bus is switched on at 1 s.
engine::TimedSequence Nivel5Manager::TiempoDeSonidos() {
  co_await engine::WaitSeconds(0.2);
  ConvencionesNivel::Mostrar(SonidoEnciendeMotor.Get());
  co_await engine::WaitSeconds(0.4);
  ConvencionesNivel::Mostrar(SonidoMotorAndando.Get());
}
