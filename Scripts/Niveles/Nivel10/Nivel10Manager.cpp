/*
 * Takes one attempt at the race from instructions to result. ActivarHudInstrucciones or, after a
 * retry, OnBegin brings up the instructions; their control starts ContadorPrincipal, which opens
 * the race and starts RestarTiempo, and either that clock or the finish arrow ends it through
 * DetenerCarrera. EnCarrera is the shared gate: the countdown sets it, DetenerCarrera clears it,
 * and both the arrows and Pulsar check it. A retry is a reload of the scene, so only the statics
 * carry over from one attempt to the next.
 */
#include "Scripts/Niveles/Nivel10/Nivel10Manager.h"

#include <string>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel10Manager> Nivel10Manager::nivel10Manager;
// Outlives the scene, so it goes on counting over reloads. No method here sets it back, not even a
// win.
int Nivel10Manager::Reinicios = 0;
bool Nivel10Manager::CinematicaInicialVista = false;

namespace {

constexpr const char* kTabla = "TablaNivel10";
// TraducirIntro recognises Spanish by comparing the text under this key with kJugarEnEspanol.
// Rewording the Spanish entry in the table without changing that constant would leave the intro on
// its default controller.
constexpr const char* kClaveJugar = "J001";
constexpr const char* kJugarEnEspanol = "Jugar";
constexpr float kVelocidadCarrera = 550.0f;
constexpr float kVelocidadDetenida = 1.0f;

void Poner(const engine::Ref<engine::SceneNode>& nodo, bool visible) {
  if (visible)
    ConvencionesNivel::Mostrar(nodo.Get());
  else
    ConvencionesNivel::Ocultar(nodo.Get());
}

}  // namespace

void Nivel10Manager::Describe(engine::ClassBuilder<Nivel10Manager>& c) {
  c.Static("nivel10Manager", &Nivel10Manager::nivel10Manager)
      .Field("PanelTituloJuego", &Nivel10Manager::PanelTituloJuego)
      .Field("HUD", &Nivel10Manager::HUD)
      .Field("PanelInstrucciones", &Nivel10Manager::PanelInstrucciones)
      .Field("BarraAmarillaPrincipal", &Nivel10Manager::BarraAmarillaPrincipal)
      .Field("ContadorInicial", &Nivel10Manager::ContadorInicial)
      .Field("TiempoText", &Nivel10Manager::TiempoText)
      .Field("AutoPlayer", &Nivel10Manager::AutoPlayer)
      .Field("ComoReiniciar", &Nivel10Manager::ComoReiniciar)
      .Field("ComoReiniciarEnJuego", &Nivel10Manager::ComoReiniciarEnJuego)
      .Field("PanelObjetivoCompleto", &Nivel10Manager::PanelObjetivoCompleto)
      .Field("PanelObjetivoFallado", &Nivel10Manager::PanelObjetivoFallado)
      .Field("MainCamera", &Nivel10Manager::MainCamera)
      .Field("MainCameraVistaAerea", &Nivel10Manager::MainCameraVistaAerea)
      .Field("PrimerFlechaTarget", &Nivel10Manager::PrimerFlechaTarget)
      .Field("TiempoInicial", &Nivel10Manager::TiempoInicial)
      .Field("Tiempo", &Nivel10Manager::Tiempo)
      .Static("Reinicios", &Nivel10Manager::Reinicios)
      .Static("CinematicaInicialVista", &Nivel10Manager::CinematicaInicialVista)
      .Field("EnCarrera", &Nivel10Manager::EnCarrera)
      .Field("AnimatorIntro", &Nivel10Manager::AnimatorIntro)
      .Field("ControladorIntroEsp", &Nivel10Manager::ControladorIntroEsp)
      .Field("Esp", &Nivel10Manager::Esp)
      .Method("ActivarHudInstrucciones", &Nivel10Manager::ActivarHudInstrucciones)
      .Method("IniciarCoroutineContadorPrincipal",
              &Nivel10Manager::IniciarCoroutineContadorPrincipal)
      .Method("Pulsar", &Nivel10Manager::Pulsar)
      .Method("Reiniciar", &Nivel10Manager::Reiniciar)
      .Method("JuegoCompletado", &Nivel10Manager::JuegoCompletado)
      .Method("Ganador", &Nivel10Manager::Ganador)
      .Method("GameOver", &Nivel10Manager::GameOver)
      .Method("ContadorPrincipal", &Nivel10Manager::ContadorPrincipal)
      .Method("RestarTiempo", &Nivel10Manager::RestarTiempo)
      .Method("TraducirIntro", &Nivel10Manager::TraducirIntro);
}

// Takes the count as it stood before the current start: the third start passes 2 and gets 90, the
// fourth passes 3 and falls to the default, as does every later one.
int Nivel10Manager::TiempoParaInicio(int reiniciosPrevios) {
  switch (reiniciosPrevios) {
    case 0:
      return 76;
    case 1:
      return 83;
    case 2:
      return 90;
    default:
      return 120;
  }
}

void Nivel10Manager::OnCreate() {
  nivel10Manager = this;
}

void Nivel10Manager::OnBegin() {
  ConvencionesNivel::LiberarCursor(GetEngine());
  if (CanvasScript::canvasScript) CanvasScript::canvasScript->DesactivarControles();
  // The count is read before it is raised: the first start uses 0, gets 76 s and leaves 1 behind.
  // Raising it first would give that start 83 s. This also overrides a Tiempo set in the scene.
  Tiempo = TiempoParaInicio(Reinicios);
  ++Reinicios;
  MostrarTiempo();
  // Still true after a lost or restarted race, so a retry goes straight to the instructions.
  if (CinematicaInicialVista) MostrarInstrucciones();
  // The method is called by name, so this text must stay in step with the name registered in
  // Describe.
  CallLater("TraducirIntro", 0.1);
}

void Nivel10Manager::TraducirIntro() {
  auto* textos = FindService<engine::LocalizedStrings>();
  // With the text service, the animator or the Spanish controller absent, the intro keeps the
  // controller it already has.
  if (!textos || !AnimatorIntro || !ControladorIntroEsp) return;
  if (textos->Get(kTabla, kClaveJugar) == kJugarEnEspanol)
    AnimatorIntro->SetController(ControladorIntroEsp);
}

void Nivel10Manager::MostrarInstrucciones() {
  Poner(PanelTituloJuego, false);
  Poner(HUD, true);
  Poner(PanelInstrucciones, true);
  Poner(MainCameraVistaAerea, false);
  Poner(MainCamera, true);
}

void Nivel10Manager::MostrarTiempo() {
  if (TiempoText) TiempoText->SetText(std::to_string(Tiempo));
}

void Nivel10Manager::ActivarHudInstrucciones() {
  // Set before anything can reload the scene, so later attempts skip the title until Ganador
  // clears it.
  CinematicaInicialVista = true;
  MostrarInstrucciones();
}

void Nivel10Manager::IniciarCoroutineContadorPrincipal() {
  Poner(PanelInstrucciones, false);
  StartSequence(ContadorPrincipal());
}

// Counts TiempoInicial itself down: from 4 the label shows 3, 2, 1, 0, one per second, and the
// race opens as 0 appears. Until the first second has passed the label keeps its earlier text. A
// start value of 0 or less skips the loop and opens the race at once.
engine::TimedSequence Nivel10Manager::ContadorPrincipal() {
  if (AutoPlayer) AutoPlayer->SetEnabled(true);
  Poner(BarraAmarillaPrincipal, true);
  while (TiempoInicial > 0) {
    co_await engine::WaitSeconds(1.0);
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoContador);
    --TiempoInicial;
    if (ContadorInicial) ContadorInicial->SetText(std::to_string(TiempoInicial));
  }
  // No wait follows, so the flag, the car's speed, the first arrow and the clock all change in the
  // same step.
  EnCarrera = true;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoIniciaCarrera);
  Poner(BarraAmarillaPrincipal, false);
  // The car script has been enabled since the countdown began; the racing speed is given only now.
  if (AutoPlayer) AutoPlayer->speed = kVelocidadCarrera;
  Poner(ComoReiniciar, true);
  Poner(PrimerFlechaTarget, true);
  if (CanvasScript::canvasScript) {
    CanvasScript::canvasScript->ActivarControles();
    // Hidden after the controls are switched on, so the point ends up hidden whatever
    // ActivarControles does with it.
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PuntoCentral.Get());
  }
  StartSequence(RestarTiempo());
}

// Each second is taken off after it has passed: from 76 the label first changes to 75, and 0 is
// shown in the same step that calls GameOver. The loop does not look at EnCarrera, so a win has to
// stop this sequence from outside.
engine::TimedSequence Nivel10Manager::RestarTiempo() {
  while (Tiempo > 0) {
    co_await engine::WaitSeconds(1.0);
    --Tiempo;
    MostrarTiempo();
  }
  GameOver();
}

void Nivel10Manager::DetenerCarrera(engine::SceneNode* panel) {
  // Cleared first, so arrows touched from now on count for nothing and Pulsar no longer reloads.
  EnCarrera = false;
  // The race's hints go with it: the end panel takes the middle of the screen.
  ConvencionesNivel::Ocultar(ComoReiniciar.Get());
  ConvencionesNivel::Ocultar(ComoReiniciarEnJuego.Get());
  // The hold set here is lifted by JuegoCompletado or Reiniciar, whichever the panel leads to.
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), panel);
  if (MainCamera)
    if (auto* seguir = MainCamera->Get<engine::FollowCamera>()) seguir->SetEnabled(false);
  if (AutoPlayer) AutoPlayer->speed = kVelocidadDetenida;
}

void Nivel10Manager::Ganador() {
  // A win brings the title back on the next visit; GameOver leaves the flag alone so that a retry
  // skips it.
  CinematicaInicialVista = false;
  DetenerCarrera(PanelObjetivoCompleto.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  // Ends RestarTiempo, which could otherwise run down to 0 and call GameOver after the win.
  StopAllSequences();
}

void Nivel10Manager::GameOver() {
  DetenerCarrera(PanelObjetivoFallado.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
  // GameOver is normally reached from inside RestarTiempo, so stopping the sequences is left to
  // the very end, when nothing remains to be done.
  StopAllSequences();
}

void Nivel10Manager::JuegoCompletado() {
  // The result panel holds the game, so it is resumed before the change of scene.
  ConvencionesNivel::ReanudarJuegoTrasPantalla(GetEngine());
  if (GameManager::gameManager) GameManager::gameManager->CompletarMision14MiniJuegoDeAutosPC();
  ConvencionesNivel::CambiarDeEscena("Nivel1");
}

void Nivel10Manager::Reiniciar() {
  ConvencionesNivel::ReanudarJuegoTrasPantalla(GetEngine());
  Scenes().Load(Scenes().ActiveIndex());
}

// Restart during the race. Nothing is held at that moment, so there is no resume as in Reiniciar.
// The reload runs OnBegin again and counts as a new start: restarting the first attempt gives 83
// s.
void Nivel10Manager::Pulsar() {
  if (EnCarrera) Scenes().Load(Scenes().ActiveIndex());
}

REGISTER_CLASS(Nivel10Manager)
