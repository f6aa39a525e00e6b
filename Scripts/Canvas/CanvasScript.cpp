/*
 * Runs a scene's HUD: it relays button, slider and dropdown actions to the game's singletons and
 * decides each frame which on-screen elements may show. Button methods look up their target
 * through a static reference and mostly do nothing when it is empty. OnLateTick polls the pause
 * state and the heroes' state, then hides or restores the controls through the same
 * DesactivarControles and ActivarControles that other scripts call. The flag ocultosPorEstorbar_
 * tells the two kinds of hiding apart, so that only controls hidden by the tick come back by
 * themselves.
 */
#include "Scripts/Canvas/CanvasScript.h"

#include <nlohmann/json.hpp>

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/ads/AdSystem.h"
#include "engine/core/Application.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

engine::Ref<CanvasScript> CanvasScript::canvasScript;
engine::Ref<engine::GameScript> CanvasScript::maquinaConControles;
bool CanvasScript::IntroVista = false;

// Publishes this canvas through the static reference; a canvas created later takes the place of
// the earlier one.
void CanvasScript::OnCreate() {
  canvasScript = this;
}

void CanvasScript::OnBegin() {
  // Beginning in a scene other than "Menu" counts as having seen the intro, so a later visit to
  // the menu in the same run does not play it. IntroVista is static and therefore outlives the
  // canvas of each scene.
  if (Scenes().ActiveName() != "Menu") IntroVista = true;
  if (IntroVista) {
    if (Intro) Destroy(Intro.Get());
  } else {
    if (Intro) Intro->SetActive(true);
    IntroVista = true;
  }
}

// The jump button serves whichever hero the level has.
void CanvasScript::Saltar() {
  if (PlayerBasicoScript::playerBasicoScript) PlayerBasicoScript::playerBasicoScript->Saltar();
  if (FPSController::fPSController) FPSController::fPSController->Saltar();
}

void CanvasScript::Correr() {
  // The old state picks the images, which show what the next press will do. On the first press
  // Corriendo goes from false to true, CorrerImage is hidden and CaminarImage appears.
  const bool estabaCorriendo = Corriendo;
  Corriendo = !Corriendo;
  if (estabaCorriendo) {
    if (CorrerImage) CorrerImage->SetActive(true);
    if (CaminarImage) CaminarImage->SetActive(false);
    engine::log::Info("Está caminando");
  } else {
    if (CorrerImage) CorrerImage->SetActive(false);
    if (CaminarImage) CaminarImage->SetActive(true);
    engine::log::Info("Está corriendo");
  }
  // The call carries no state: the hero is only told that the button was pressed, while the HUD's
  // own state can be read through EstaCorriendo.
  if (PlayerBasicoScript::playerBasicoScript) PlayerBasicoScript::playerBasicoScript->Correr();
}

void CanvasScript::InstanciarSonidoBoton() {
  if (SoundsManager::soundsManager) Instantiate(SoundsManager::soundsManager->SonidoBoton);
}

void CanvasScript::GMIniciarJuego() {
  if (GameManager::gameManager) GameManager::gameManager->IniciarJuego();
}

void CanvasScript::GMPausarJuego() {
  if (GameManager::gameManager) GameManager::gameManager->PausarJuego();
}

void CanvasScript::GMContinuarJuego() {
  if (GameManager::gameManager) GameManager::gameManager->ContinuarJuego();
}

void CanvasScript::GMAlternarPausa() {
  GameManager* juego = GameManager::gameManager;
  // The advert system is optional: without it the pause key still works. With it, a shown advert
  // panel blocks both pausing and resuming.
  auto* anuncios = GetEngine().FindSystem<engine::AdSystem>();
  if (!juego || (anuncios && anuncios->Service().ShownPanel())) return;
  if (juego->JuegoPausado)
    juego->ContinuarJuego();
  else
    juego->PausarJuego();
}

void CanvasScript::GMReiniciarNivel() {
  if (GameManager::gameManager) GameManager::gameManager->ReiniciarNivelActual();
}

void CanvasScript::GMVolverAlMenu() {
  if (GameManager::gameManager) GameManager::gameManager->VolverAlMenu();
}

void CanvasScript::GMAjustarVolumen(float NivelVolumen) {
  if (GameManager::gameManager) GameManager::gameManager->AjustarVolumen(NivelVolumen);
}

void CanvasScript::GMAjustarBrillo(float NivelBrillo) {
  if (GameManager::gameManager) GameManager::gameManager->AjustarBrillo(NivelBrillo);
}

void CanvasScript::GMCambiarLocalIdioma(int NumeroLocal) {
  if (GameManager::gameManager) GameManager::gameManager->CambiarLocalIdioma(NumeroLocal);
  // The confirmation is shown whether or not a GameManager took the change; it depends only on the
  // node being assigned.
  if (ConfirmarCambioIdioma) ConfirmarCambioIdioma->SetActive(true);
}

void CanvasScript::GMBorrarPartida() {
  if (GameManager::gameManager) GameManager::gameManager->BorrarPartida();
}

void CanvasScript::GMMostrarMisionesSecundariaDown() {
  if (GameManager::gameManager) GameManager::gameManager->MostrarMisionesSecundariaDown();
}

void CanvasScript::GMMostrarMisionesSecundariaUp() {
  if (GameManager::gameManager) GameManager::gameManager->MostrarMisionesSecundariaUp();
}

// The value is kept in the field and in the preferences even when there is no GameManager. The
// GameManager is given the slider's own reading instead of valor, so without a slider it is not
// called.
void CanvasScript::CambiarSensibilidad(float valor) {
  NivelSensibilidad = valor;
  if (auto* preferencias = FindService<engine::PreferenceStore>())
    preferencias->SetFloat("CamaraSensibilidad", valor);
  if (GameManager::gameManager && SliderSensibilidad)
    GameManager::gameManager->ActualizarSensibilidad(SliderSensibilidad->Value());
}

bool CanvasScript::VistaEnTerceraPersona() const {
  const PlayerBasicoScript* tercera = PlayerBasicoScript::playerBasicoScript.Get();
  const FPSController* primera = FPSController::fPSController.Get();
  // A live first-person hero wins: with both heroes live the view does not count as third person,
  // and the aiming dot stays.
  return tercera && tercera->IsLive() && !(primera && primera->IsLive());
}

// Paused, or a failure or end screen holding the game, or nobody to move: the on-screen controls
// would sit over the panel with nothing to do.
bool CanvasScript::ControlesEstorban() const {
  const GameManager* juego = GameManager::gameManager;
  return (juego && (juego->JuegoPausado || juego->HayPantallaQueDetiene())) || HeroeCongelado() ||
         HeroeAusente();
}

// A cut-scene that hides the hero leaves the scene's hero there but not live: the controls
// would have nothing to move (a machine that takes them, such as a flying drone, is moved by them).
bool CanvasScript::HeroeAusente() const {
  const PlayerBasicoScript* tercera = PlayerBasicoScript::playerBasicoScript.Get();
  const FPSController* primera = FPSController::fPSController.Get();
  const engine::GameScript* maquina = maquinaConControles.Get();
  // A live machine only cancels the missing-hero reason. ControlesEstorban also tests the pause,
  // the holding screens and the frozen hero, and any of those still hides the controls.
  if (maquina && maquina->IsLive()) return false;
  if ((tercera && tercera->IsLive()) || (primera && primera->IsLive())) return false;
  // Reached when no hero is live. A scene that has no hero at all gives false, so the controls are
  // not hidden there for this reason; a hero that exists but is off stage gives true.
  return tercera || primera;
}

// The hero on stage is the live one: a level that switches from third to first person keeps
// the other one, hidden.
bool CanvasScript::HeroeCongelado() const {
  const PlayerBasicoScript* tercera = PlayerBasicoScript::playerBasicoScript.Get();
  if (tercera && tercera->IsLive()) return tercera->PlayerCongelado;
  const FPSController* primera = FPSController::fPSController.Get();
  return primera && primera->IsLive() && primera->PlayerCongelado;
}

// Each step acts only on a change. When the game pauses, the first tick finds the controls
// showing, hides them and sets the flag; later ticks find them already hidden and do nothing; the
// first tick after resuming sees the flag and shows them again.
void CanvasScript::OnLateTick() {
  const bool estorban = ControlesEstorban();
  // A talk or a panel takes the screen: the expanded side-mission list folds away.
  if (HeroeCongelado() && ExpandidoMisionesSecundarias &&
      ExpandidoMisionesSecundarias->ActiveSelf())
    GMMostrarMisionesSecundariaUp();
  // Runs after the fold above, so a list that the fold has already deactivated gives the short bar
  // back in this same tick.
  MostrarUnaListaDeMisionesSecundarias();
  // The aiming dot marks where a first-person view aims; over a hero seen from behind it would
  // sit on his head and mean nothing.
  if (PuntoCentral && PuntoCentral->ActiveSelf() && VistaEnTerceraPersona())
    PuntoCentral->SetActive(false);
  if (estorban && ControlesActivos()) {
    // The flag must be set after this call, because DesactivarControles clears it. In the other
    // order the controls would never return by themselves.
    DesactivarControles();
    ocultosPorEstorbar_ = true;
  } else if (!estorban && ocultosPorEstorbar_) {
    ActivarControles();
  }
}

// The expanded side-mission list carries its own header where the short bar's is: while it shows
// the bar steps aside, and comes back when it closes.
void CanvasScript::MostrarUnaListaDeMisionesSecundarias() {
  if (!MiniMisionesSecundarias || !ExpandidoMisionesSecundarias) return;
  const bool expandido = ExpandidoMisionesSecundarias->ActiveSelf();
  if (expandido && MiniMisionesSecundarias->ActiveSelf()) {
    MiniMisionesSecundarias->SetActive(false);
    barraOcultaPorLaLista_ = true;
  } else if (!expandido && barraOcultaPorLaLista_) {
    MiniMisionesSecundarias->SetActive(true);
    barraOcultaPorLaLista_ = false;
  }
}

// A first-person hero's fire and aim buttons are on-screen controls too.
void CanvasScript::MostrarBotonesDeArma(bool visibles) {
  for (const char* boton : {"BotonDisparar", "BotonApuntar"})
    if (engine::SceneNode* nodo = GetEngine().FindNode(boton, true)) nodo->SetActive(visibles);
}

// Clearing the flag makes this a lasting hide: a script that calls it while the game is paused or
// the hero is frozen keeps the controls hidden when that ends, until ActivarControles is called.
void CanvasScript::DesactivarControles() {
  ocultosPorEstorbar_ = false;
  MostrarBotonesDeArma(false);
  if (PanelControles) PanelControles->SetActive(false);
  if (BackgroundJosytick) BackgroundJosytick->SetEnabled(false);
  if (HandleJosytick) HandleJosytick->SetEnabled(false);
}

void CanvasScript::MostrarBotonesDelHeroe(bool visibles) {
  // Only the two named children change, so the rest of the panel keeps its state. The tick does
  // not touch them one by one, and whoever hides them has to show them again.
  if (!PanelControles) return;
  for (const char* boton : {"BotonSaltar", "BotonCorrer"})
    if (engine::SceneNode* nodo = PanelControles->FindChild(boton)) nodo->SetActive(visibles);
}

// Reads the panel's own switch, not the joystick images. Without a PanelControles it is false, so
// OnLateTick never hides anything by itself.
bool CanvasScript::ControlesActivos() const {
  return PanelControles && PanelControles->ActiveSelf();
}

// Calling this while something still blocks the controls lasts only until the next OnLateTick,
// which hides them again and sets the flag, so they return when the block ends.
void CanvasScript::ActivarControles() {
  ocultosPorEstorbar_ = false;
  MostrarBotonesDeArma(true);
  if (PanelControles) PanelControles->SetActive(true);
  if (BackgroundJosytick) BackgroundJosytick->SetEnabled(true);
  if (HandleJosytick) HandleJosytick->SetEnabled(true);
}

void CanvasScript::AbrirPrivacyPolicy() {
  auto* anuncios = GetEngine().FindSystem<engine::AdSystem>();
  auto* aplicacion = FindService<engine::Application>();
  // The page address comes from the advert settings and the application opens it, so both are
  // needed; if either is missing, the error is logged and nothing opens.
  if (!anuncios || !aplicacion) {
    engine::log::Error("AbrirPrivacyPolicy: no advert settings or no application to open the page");
    return;
  }
  aplicacion->OpenUrl(anuncios->Settings().privacyPolicyUrl);
}

void CanvasScript::SalirDelJuego() {
  if (auto* aplicacion = FindService<engine::Application>()) aplicacion->Quit();
}

// The strings are the names under which members are exposed, so renaming a C++ member need not
// change them, but changing a string breaks whatever is bound to it. Being a member, this function
// can also register the private IntroVista.
void CanvasScript::Describe(engine::ClassBuilder<CanvasScript>& c) {
  c.Field("Intro", &CanvasScript::Intro)
      .Field("PanelMisionesSecundarias", &CanvasScript::PanelMisionesSecundarias)
      .Field("MiniMisionesSecundarias", &CanvasScript::MiniMisionesSecundarias)
      .Field("ExpandidoMisionesSecundarias", &CanvasScript::ExpandidoMisionesSecundarias)
      .Field("MisioneSecundariaCompletada", &CanvasScript::MisioneSecundariaCompletada)
      .Field("PanelPausa", &CanvasScript::PanelPausa)
      .Field("PuntoCentral", &CanvasScript::PuntoCentral)
      .Field("PanelControles", &CanvasScript::PanelControles)
      .Field("BackgroundJosytick", &CanvasScript::BackgroundJosytick)
      .Field("HandleJosytick", &CanvasScript::HandleJosytick)
      .Field("CorrerImage", &CanvasScript::CorrerImage)
      .Field("CaminarImage", &CanvasScript::CaminarImage)
      .Field("JoystickPlayer", &CanvasScript::JoystickPlayer)
      .Field("SliderSensibilidad", &CanvasScript::SliderSensibilidad)
      .Field("NivelSensibilidad", &CanvasScript::NivelSensibilidad)
      .Field("SliderVolumen", &CanvasScript::SliderVolumen)
      .Field("NivelVolumen", &CanvasScript::NivelVolumen)
      .Field("SliderBrillo", &CanvasScript::SliderBrillo)
      .Field("NivelBrillo", &CanvasScript::NivelBrillo)
      .Field("BrilloImage", &CanvasScript::BrilloImage)
      .Field("IdiomaDropdown", &CanvasScript::IdiomaDropdown)
      .Field("ConfirmarCambioIdioma", &CanvasScript::ConfirmarCambioIdioma)
      .Method("Saltar", &CanvasScript::Saltar)
      .Method("Correr", &CanvasScript::Correr)
      .Method("InstanciarSonidoBoton", &CanvasScript::InstanciarSonidoBoton)
      .Method("GMIniciarJuego", &CanvasScript::GMIniciarJuego)
      .Method("GMPausarJuego", &CanvasScript::GMPausarJuego)
      .Method("GMContinuarJuego", &CanvasScript::GMContinuarJuego)
      .Method("GMAlternarPausa", &CanvasScript::GMAlternarPausa)
      .Method("GMReiniciarNivel", &CanvasScript::GMReiniciarNivel)
      .Method("GMVolverAlMenu", &CanvasScript::GMVolverAlMenu)
      .Method("GMAjustarVolumen", &CanvasScript::GMAjustarVolumen)
      .Method("GMAjustarBrillo", &CanvasScript::GMAjustarBrillo)
      .Method("GMCambiarLocalIdioma", &CanvasScript::GMCambiarLocalIdioma)
      .Method("GMBorrarPartida", &CanvasScript::GMBorrarPartida)
      .Method("GMMostrarMisionesSecundariaDown", &CanvasScript::GMMostrarMisionesSecundariaDown)
      .Method("GMMostrarMisionesSecundariaUp", &CanvasScript::GMMostrarMisionesSecundariaUp)
      .Method("CambiarSensibilidad", &CanvasScript::CambiarSensibilidad)
      .Method("DesactivarControles", &CanvasScript::DesactivarControles)
      .Method("ActivarControles", &CanvasScript::ActivarControles)
      .Method("AbrirPrivacyPolicy", &CanvasScript::AbrirPrivacyPolicy)
      .Method("SalirDelJuego", &CanvasScript::SalirDelJuego)
      .Static("canvasScript", &CanvasScript::canvasScript)
      .Static("maquinaConControles", &CanvasScript::maquinaConControles)
      .Static("IntroVista", &CanvasScript::IntroVista);
}

REGISTER_CLASS(CanvasScript)
