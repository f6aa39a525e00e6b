/*
 * Carries out the story steps of the square by showing and hiding scene nodes, HUD nodes and
 * sounds. OnBegin either leaves the scene to the car's cut-scene, which TerminarCinematica ends,
 * or sets the square up at once. EntregarDron then puts the drone in the hero's place,
 * TerminaMisionRatas starts the timed sequence that swaps them back and opens the children's
 * bubble, and MandarACasa shows the way home. The steps do not check that the earlier ones have
 * run, so their callers must keep this order.
 */
#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel19/AutoScriptNivel19.h"
#include "Scripts/Niveles/Nivel19/PlayerDronNivel19.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel19Manager> Nivel19Manager::nivel19Manager;

namespace {

// After the last rat the drone hovers a moment before it lands, and the children speak a moment
// after the hero is back.
constexpr double kEsperaAterrizaje = 1.0;
constexpr double kEsperaNinos = 0.2;
// The car leaves the square slower than it came.
constexpr float kVelocidadSalidaAuto = 5.0f;

using engine::SceneNode;

void Mostrar(const engine::Ref<SceneNode>& nodo) {
  ConvencionesNivel::Mostrar(nodo.Get());
}

void Ocultar(const engine::Ref<SceneNode>& nodo) {
  ConvencionesNivel::Ocultar(nodo.Get());
}

// Takes a pointer to the CanvasScript member instead of the node itself, so callers can name a HUD
// node without first checking that the HUD exists. Without a HUD the result is null.
SceneNode* NodoDelHUD(engine::Ref<SceneNode> CanvasScript::*nodo) {
  return CanvasScript::canvasScript ? (CanvasScript::canvasScript.Get()->*nodo).Get() : nullptr;
}

}  // namespace

void Nivel19Manager::Describe(engine::ClassBuilder<Nivel19Manager>& c) {
  using M = Nivel19Manager;
  c.Static("nivel19Manager", &M::nivel19Manager)
      .Field("Mision1VePlaza", &M::Mision1VePlaza)
      .Field("Mision2BuscaRatas", &M::Mision2BuscaRatas)
      .Field("Mision3EntregaRata", &M::Mision3EntregaRata)
      .Field("Mision4VeATuCasa", &M::Mision4VeATuCasa)
      .Field("Player", &M::Player)
      .Field("AutoEspia", &M::AutoEspia)
      .Field("CinematicaInicialVista", &M::CinematicaInicialVista)
      .Field("BurbujaEspiaTexto", &M::BurbujaEspiaTexto)
      .Field("SignoDeInterrogacionMisionDron", &M::SignoDeInterrogacionMisionDron)
      .Field("ComoHablarNinos", &M::ComoHablarNinos)
      .Field("BurbujaNinosTexto", &M::BurbujaNinosTexto)
      .Field("BoxNinosDron", &M::BoxNinosDron)
      .Field("DronEnSuelo", &M::DronEnSuelo)
      .Field("Dron", &M::Dron)
      .Field("ComoTomarRata", &M::ComoTomarRata)
      .Field("SignoExclamacionDejarRata", &M::SignoExclamacionDejarRata)
      .Field("ComoDejarRataCaja", &M::ComoDejarRataCaja)
      .Field("Caja", &M::Caja)
      .Field("TextoBuscaRatas", &M::TextoBuscaRatas)
      .Field("ControleDronRaton", &M::ControleDronRaton)
      .Field("ControleDronTeclas", &M::ControleDronTeclas)
      .Field("SignoExclamacionRatas", &M::SignoExclamacionRatas)
      .Field("MisionRatasCompletada", &M::MisionRatasCompletada)
      .Field("FlechaEntrarCasa", &M::FlechaEntrarCasa)
      .Field("CaminoAlParque", &M::CaminoAlParque)
      .Method("TerminarCinematica", &M::TerminarCinematica)
      .Method("ActivarSonidoDron", &M::ActivarSonidoDron)
      .Method("DesactivarSonidoDron", &M::DesactivarSonidoDron)
      .Method("TerminaMisionRatas", &M::TerminaMisionRatas)
      .Method("TiempoTerminaMisionRatas", &M::TiempoTerminaMisionRatas)
      .Method("EntregarDron", &M::EntregarDron)
      .Method("MandarACasa", &M::MandarACasa);
}
REGISTER_CLASS(Nivel19Manager)

void Nivel19Manager::OnCreate() {
  nivel19Manager = this;
}

void Nivel19Manager::OnBegin() {
  ConvencionesNivel::Ocultar(NodoDelHUD(&CanvasScript::PuntoCentral));
  ConvencionesNivel::Ocultar(NodoDelHUD(&CanvasScript::PanelMisionesSecundarias));
  SonidoMotorAndandoEspia = ConvencionesNivel::ReproducirSonido(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoMotorAuto));
  // The car's follower finds the engine sound by this name when it stops.
  if (SonidoMotorAndandoEspia)
    SonidoMotorAndandoEspia->SetName(AutoScriptNivel19::kSonidoMotorAndandoEspia);
  // While the cut-scene is still to be seen, the hero, the question mark and the first objective
  // are left as the scene has them; TerminarCinematica shows them later. The lines after this
  // block do the same work for a start without the cut-scene, so a change to one path usually
  // belongs in the other too.
  if (!CinematicaInicialVista) {
    ConvencionesNivel::OcultarHUDDialogo();  // the spy's drive comes before the hero moves
    return;
  }
  Mostrar(Player);
  ConvencionesNivel::Mostrar(NodoDelHUD(&CanvasScript::PuntoCentral));
  Ocultar(AutoEspia);
  Mostrar(SignoDeInterrogacionMisionDron);
  // Without the cut-scene its camera must not cover the hero's, and the objective the spy's
  // words would have given is shown at once.
  OcultarCamaraDelAuto();
  Mostrar(Mision1VePlaza);
}

void Nivel19Manager::OcultarCamaraDelAuto() {
  AutoScriptNivel19* auto_ = AutoScriptNivel19::autoScriptNivel19.Get();
  // Camara refers to the animation component, so the node that carries it is what has to be
  // hidden. A missing car or camera leaves nothing to do.
  if (auto_ && auto_->Camara) ConvencionesNivel::Ocultar(&auto_->Camara->Node());
}

void Nivel19Manager::TerminarCinematica() {
  Mostrar(Mision1VePlaza);
  Ocultar(BurbujaEspiaTexto);
  Mostrar(SignoDeInterrogacionMisionDron);
  Mostrar(Player);
  ConvencionesNivel::MostrarHUDDialogo();
  ConvencionesNivel::Mostrar(NodoDelHUD(&CanvasScript::PuntoCentral));
  OcultarCamaraDelAuto();
  // The car's follower had switched itself off at its stop. Its speed is set before it is enabled
  // again, so its next tick already uses 5 in place of the 10 it has by default. The waypoint
  // index is not touched here, so the route goes on from where it stood.
  if (AutoScriptNivel19* auto_ = AutoScriptNivel19::autoScriptNivel19.Get()) {
    if (auto* animador = auto_->Node().Get<engine::AnimationController>())
      animador->SetEnabled(true);
    auto_->speed = kVelocidadSalidaAuto;
    auto_->SetEnabled(true);
  }
  ConvencionesNivel::ReproducirSonido(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoEnciendeMotor));
}

void Nivel19Manager::ActivarSonidoDron() {
  // Any earlier drone sound is ended first: SonidoDron holds just one reference, and overwriting
  // it would leave the old sound playing with nothing to stop it by.
  DesactivarSonidoDron();
  SonidoDron = ConvencionesNivel::ReproducirSonido(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoDron));
}

void Nivel19Manager::DesactivarSonidoDron() {
  if (SonidoDron) Destroy(SonidoDron.Get());
  // Emptying the reference makes a second call do nothing, which matters because ActivarSonidoDron
  // calls this even when no sound is running.
  SonidoDron.Reset();
}

// Plain entry point for the drone: it starts the sequence and returns without waiting for the
// landing.
void Nivel19Manager::TerminaMisionRatas() {
  StartSequence(TiempoTerminaMisionRatas());
}

// Runs the landing in two waits: the controls go at once, the hero is back after 1.0 s, and the
// bubble opens 0.2 s later, 1.2 s after the start.
engine::TimedSequence Nivel19Manager::TiempoTerminaMisionRatas() {
  MisionRatasCompletada = true;
  // Just the script is switched off here, not the drone's node, so the drone stays in view without
  // answering the controls until the first wait ends.
  if (PlayerDronNivel19* dron = PlayerDronNivel19::playerDronNivel19.Get()) dron->SetEnabled(false);
  Ocultar(ControleDronRaton);
  Ocultar(ControleDronTeclas);
  Ocultar(Mision2BuscaRatas);
  co_await engine::WaitSeconds(kEsperaAterrizaje);
  Ocultar(Dron);
  Mostrar(DronEnSuelo);
  Mostrar(Player);
  // Gives back the buttons that EntregarDron took away; the two calls must stay paired or the hero
  // would return without them.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->MostrarBotonesDelHeroe(true);
  DesactivarSonidoDron();
  co_await engine::WaitSeconds(kEsperaNinos);
  Mostrar(BurbujaNinosTexto);
}

// Mirror image of the landing sequence: the drone on the ground, the flying drone, the hero, the
// hero's buttons, the control hints and the sound all change here and are changed back there.
// Something new switched on for the flight needs its counterpart in TiempoTerminaMisionRatas.
void Nivel19Manager::EntregarDron() {
  Ocultar(DronEnSuelo);
  Mostrar(Dron);
  Ocultar(Player);
  // The joystick steers the drone; jumping and running have nothing to move.
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get())
    canvas->MostrarBotonesDelHeroe(false);
  ConvencionesNivel::MostrarSoloObjetivo({Mision1VePlaza.Get(), Mision3EntregaRata.Get()},
                                         Mision2BuscaRatas.Get());
  // No method here shows this zone again, so after the handover the children's bubble is opened by
  // the landing sequence and not by a press.
  Ocultar(BoxNinosDron);
  Mostrar(ControleDronRaton);
  Mostrar(ControleDronTeclas);
  for (const engine::Ref<SceneNode>& signo : SignoExclamacionRatas) Mostrar(signo);
  ActivarSonidoDron();
}

void Nivel19Manager::MandarACasa() {
  Mostrar(Mision4VeATuCasa);
  Mostrar(FlechaEntrarCasa);
  Mostrar(CaminoAlParque);
  ConvencionesNivel::Mostrar(NodoDelHUD(&CanvasScript::PuntoCentral));
}
