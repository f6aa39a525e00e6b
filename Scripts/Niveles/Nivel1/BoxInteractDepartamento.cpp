/*
 * Links the objects a player can use in this level to what happens when they are used.
 * DeclararObjetos ties a tag or node name to a presence flag, a prompt of Nivel1Manager and an
 * action, and in some cases also to a node reference that the action works on. The actions then
 * change the scene through Nivel1Manager and CanvasScript, and several record progress in the main
 * or side missions through ConvencionesNivel. The managers are reached through static references
 * tested at each use, so when one is absent its steps are skipped and the rest of the action still
 * runs.
 */
#include "Scripts/Niveles/Nivel1/BoxInteractDepartamento.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel1/Nivel1Manager.h"
#include "Scripts/Niveles/Nivel1/PuertaNivel1Script.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/render/MeshRenderer.h"

engine::Ref<BoxInteractDepartamento> BoxInteractDepartamento::boxInteractDepartamento;

namespace {

// Seconds between the switch to the computer's camera and the scene change; the player is frozen
// before this wait starts.
constexpr double kEsperaAntesDeLaCompu = 1.5;

// Reads the static reference afresh on each call instead of keeping a pointer, so callers must
// test the result for null.
Nivel1Manager* m() {
  return Nivel1Manager::nivel1Manager.Get();
}

// A prompt of the level manager, looked up when the zone shows or hides it.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel1Manager::*aviso) {
  // The lambda holds only the member pointer, so a zone can be declared before the level manager
  // or the prompt exists. A null result means there is no prompt to show.
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

// Takes a pointer to member so that the canvas is dereferenced only after the test; callers can
// name a node without checking for a canvas themselves.
void OcultarDelCanvas(engine::Ref<engine::SceneNode> CanvasScript::*nodo) {
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar((CanvasScript::canvasScript.Get()->*nodo).Get());
}

}  // namespace

void BoxInteractDepartamento::Describe(engine::ClassBuilder<BoxInteractDepartamento>& c) {
  c.Static("boxInteractDepartamento", &BoxInteractDepartamento::boxInteractDepartamento)
      .Field("PlayerEnPuerta", &BoxInteractDepartamento::PlayerEnPuerta)
      .Field("Puerta", &BoxInteractDepartamento::Puerta)
      .Field("PlayerEnMadre", &BoxInteractDepartamento::PlayerEnMadre)
      .Field("Madre", &BoxInteractDepartamento::Madre)
      .Field("PlayerEnDinero", &BoxInteractDepartamento::PlayerEnDinero)
      .Field("Dinero", &BoxInteractDepartamento::Dinero)
      .Field("PlayerEnMochila", &BoxInteractDepartamento::PlayerEnMochila)
      .Field("Mochila", &BoxInteractDepartamento::Mochila)
      .Field("PlayerEnPC", &BoxInteractDepartamento::PlayerEnPC)
      .Field("PlayerEnSoldados", &BoxInteractDepartamento::PlayerEnSoldados)
      .Field("PlayerEnCama", &BoxInteractDepartamento::PlayerEnCama)
      .Field("PlayerEnBano", &BoxInteractDepartamento::PlayerEnBano)
      .Field("Bano", &BoxInteractDepartamento::Bano)
      .Field("PlayerEnFuego", &BoxInteractDepartamento::PlayerEnFuego)
      .Field("PlayerEnTele", &BoxInteractDepartamento::PlayerEnTele)
      .Method("IrAJugarEnLaCompu", &BoxInteractDepartamento::IrAJugarEnLaCompu);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractDepartamento)

void BoxInteractDepartamento::OnCreate() {
  // The most recently created instance takes over the static reference.
  boxInteractDepartamento = this;
}

// The door is recognised by its tag, everything else by node name, so renaming one of these nodes
// in the scene breaks its link. Nodo is given only where the action needs the object itself:
// AgarrarDinero destroys Dinero, for example, while UsarCompu works on the level manager's nodes
// alone.
void BoxInteractDepartamento::DeclararObjetos() {
  ReconocerEtiqueta("Puerta", PlayerEnPuerta)
      .Nodo(Puerta)
      .Aviso(Aviso(&Nivel1Manager::ComoUsarPuerta))
      .Accion([this] { UsarPuerta(); });
  ReconocerNombre("Mama", PlayerEnMadre)
      .Nodo(Madre)
      .Aviso(Aviso(&Nivel1Manager::ComoHablarMama))
      .Accion([this] { HablarConMama(); });
  ReconocerNombre("Money", PlayerEnDinero)
      .Nodo(Dinero)
      .Aviso(Aviso(&Nivel1Manager::ComoAgarrarBilletes))
      .Accion([this] { AgarrarDinero(); });
  ReconocerNombre("MochilaAnim", PlayerEnMochila)
      .Nodo(Mochila)
      .Aviso(Aviso(&Nivel1Manager::ComoAgarrarMochila))
      .Accion([this] { AgarrarMochila(); });
  ReconocerNombre("Compu", PlayerEnPC).Aviso(Aviso(&Nivel1Manager::ComoUsarPC)).Accion([this] {
    UsarCompu();
  });
  ReconocerNombre("Soldado", PlayerEnSoldados)
      .Aviso(Aviso(&Nivel1Manager::ComoHablarConSoldados))
      .Accion([this] { HablarConSoldados(); });
  ReconocerNombre("CamaParaAcostarse", PlayerEnCama)
      .Aviso(Aviso(&Nivel1Manager::ComoAcostarse))
      .Accion([this] { Acostarse(); });
  ReconocerNombre("Bano", PlayerEnBano)
      .Nodo(Bano)
      .Aviso(Aviso(&Nivel1Manager::ComoUsarBano))
      .Accion([this] { LevantarTapa(); });
  ReconocerNombre("Fuego", PlayerEnFuego)
      .Aviso(Aviso(&Nivel1Manager::ComoApagarFuego))
      .Accion([this] { ApagarFuego(); });
  ReconocerNombre("Tele", PlayerEnTele)
      .Aviso(Aviso(&Nivel1Manager::ComoPrenderTele))
      .Accion([this] { PrenderTele(); });
}

// The door's own script decides what using it does. The sound is requested separately, even when
// Puerta is empty or carries no PuertaNivel1Script.
void BoxInteractDepartamento::UsarPuerta() {
  if (Puerta)
    if (auto* puerta = Puerta->Get<PuertaNivel1Script>()) puerta->UsarPuerta();
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    sonidos->InstanciarSonidoAbrirPuerta();
}

// Opens the speech bubble and leaves the player frozen on return; no mission is completed at this
// point.
void BoxInteractDepartamento::HablarConMama() {
  if (m()) ConvencionesNivel::Mostrar(m()->BurbujaTexto.Get());
  CongelarPlayerDesdeZona();
}

void BoxInteractDepartamento::AgarrarDinero() {
  // Destroy needs the node, so the reference is emptied only afterwards, further down.
  if (Dinero) GetEngine().Destroy(*Dinero);
  if (Nivel1Manager* manager = m()) {
    if (manager->ObtuvisteDinero) manager->ObtuvisteDinero->SetTrigger("Activa");
    // Comes before the next objective and the arrow are shown, so that whatever it switches off
    // cannot include them.
    manager->DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(manager->Mision3CompraHuevos.Get());
    ConvencionesNivel::Mostrar(manager->FlechaEntrarSalir.Get());
    // AgarrarMochila shows the same arrow but does not make this call; of the two pickups, only
    // the money grants the exit.
    manager->PermitirSalir(true);
  }
  // Stands outside the manager test, so the mission is recorded even if there is no level manager
  // to update the display.
  ConvencionesNivel::CompletarMision(&GameManager::CompletarMision1BuscaDinero);
  Dinero.Reset();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoDineroMonedas);
}

void BoxInteractDepartamento::AgarrarMochila() {
  if (Mochila) GetEngine().Destroy(*Mochila);
  if (Nivel1Manager* manager = m()) {
    if (manager->ObtuvisteMochila) manager->ObtuvisteMochila->SetTrigger("Activa");
    manager->DesactivarHUDMisiones();
    ConvencionesNivel::Mostrar(manager->Mision6SubeAlBus.Get());
    ConvencionesNivel::Mostrar(manager->FlechaEntrarSalir.Get());
  }
  ConvencionesNivel::CompletarMision(&GameManager::CompletarMision5EncontrarMochila);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
  Mochila.Reset();
}

void BoxInteractDepartamento::UsarCompu() {
  if (Nivel1Manager* manager = m()) {
    manager->DesactivarHUDMisiones();
    ConvencionesNivel::Ocultar(manager->PlayerCamara.Get());
    ConvencionesNivel::Mostrar(manager->CameraCompu.Get());
    // Only the meshes are switched off, which leaves the player node itself in place; Acostarse
    // hides the whole node instead.
    if (manager->Player)
      for (auto* malla : manager->Player->GetAllInChildren<engine::MeshRenderer>(true))
        malla->SetEnabled(false);
  }
  OcultarDelCanvas(&CanvasScript::PuntoCentral);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  CongelarPlayerDesdeZona();
  // The call returns without waiting for the scene change, which the sequence makes later.
  StartSequence(IrAJugarEnLaCompu());
}

// A sequence rather than a blocking wait: frames keep being drawn for the 1.5 seconds, so the view
// from CameraCompu is seen before the level is left.
engine::TimedSequence BoxInteractDepartamento::IrAJugarEnLaCompu() {
  co_await engine::WaitSeconds(kEsperaAntesDeLaCompu);
  ConvencionesNivel::CambiarDeEscena("Nivel10");
}

// Only starts the conversation: the mission about the soldiers is not completed here.
void BoxInteractDepartamento::HablarConSoldados() {
  CongelarPlayerDesdeZona();
  OcultarDelCanvas(&CanvasScript::PanelMisionesSecundarias);
  if (m()) ConvencionesNivel::Mostrar(m()->BurbujaTextoSoldados.Get());
}

void BoxInteractDepartamento::Acostarse() {
  // Freezes the player through its own script, before the node that represents it is hidden below.
  if (PlayerBasicoScript* jugador = PlayerBasicoScript::playerBasicoScript.Get())
    jugador->CongelarPlayer();
  if (Nivel1Manager* manager = m()) {
    ConvencionesNivel::Ocultar(manager->Player.Get());
    ConvencionesNivel::Mostrar(manager->CamaraCineamticaAcostarse.Get());
    ConvencionesNivel::Ocultar(manager->Mision11VeDormir.Get());
    ConvencionesNivel::Ocultar(manager->ComoAcostarse.Get());
    ConvencionesNivel::Mostrar(manager->PanelCinematicaFinal.Get());
    // Started last in this block, once the player is hidden and the cinematic's camera and panel
    // are showing.
    manager->IniciarCinematicaFinal();
  }
  OcultarDelCanvas(&CanvasScript::PuntoCentral);
  OcultarDelCanvas(&CanvasScript::PanelMisionesSecundarias);
  // The game counts as completed when the cinematic starts, not when it ends, so leaving during
  // the cinematic does not lose the completion.
  ConvencionesNivel::CompletarMision(&GameManager::CompletarJuego);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem2);
}

void BoxInteractDepartamento::LevantarTapa() {
  if (Bano) {
    if (auto* animador = Bano->Get<engine::AnimationController>()) animador->Play("Levanta");
    // After this the node's name no longer equals the "Bano" that DeclararObjetos registers. The
    // rename does not depend on the animation: it also happens when the node has no
    // AnimationController.
    Bano->SetName("BanoLevantado");
  }
  Bano.Reset();
  // The side mission is not completed directly here, unlike in ApagarFuego and PrenderTele; the
  // level manager is told that the lid is up.
  if (m()) m()->LevantarTapaBano();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTapaBano);
}

void BoxInteractDepartamento::ApagarFuego() {
  if (m()) ConvencionesNivel::Ocultar(m()->ComoApagarFuego.Get());
  // Completion goes before the announcement, so the flag is already set when the callback reloads
  // the side-mission list. In the opposite order the list could still show this mission as
  // pending.
  ConvencionesNivel::CompletarSecundaria(
      &MisionesSecundariasManager::CompletarMisionSecundariaApagaChimenea);
  ConvencionesNivel::AnunciarSecundariaCompletada(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoApagaFuego), [] {
        // Captures nothing and looks the level manager up when it runs, so it does not rely on the
        // manager that was present when the action began.
        if (m()) m()->CargarMisionesSecundarias();
      });
}

// Follows the same order as ApagarFuego, complete first and then announce, and also shows the
// television's animation node.
void BoxInteractDepartamento::PrenderTele() {
  if (m()) {
    ConvencionesNivel::Ocultar(m()->ComoPrenderTele.Get());
    ConvencionesNivel::Mostrar(m()->TeleAnimacion.Get());
  }
  ConvencionesNivel::CompletarSecundaria(
      &MisionesSecundariasManager::CompletarMisionSecundariaPrendeTelevisor);
  ConvencionesNivel::AnunciarSecundariaCompletada(
      ConvencionesNivel::SonidoDelManager(&SoundsManager::SonidoEnciendeTele), [] {
        if (m()) m()->CargarMisionesSecundarias();
      });
}
