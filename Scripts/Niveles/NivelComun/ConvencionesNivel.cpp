/*
 * Helpers for level scripts that show and hide scene nodes, fire animations, run mission
 * completions and switch between play, cut-scenes, dialogues and stopped screens. They keep no
 * state of their own: the managers, the canvas and the fade are looked up through their static
 * references at the moment of the call, and a missing one skips just its own step. The longer
 * sequences are built from the small null-checking helpers. The caller has to pair the calls that
 * take something away with those that give it back, such as IniciarCinematica with
 * TerminarCinematica.
 */
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

void ConvencionesNivel::OcultarObjetivos(std::initializer_list<engine::SceneNode*> objetivos) {
  for (engine::SceneNode* objetivo : objetivos) Ocultar(objetivo);
}

void ConvencionesNivel::MostrarSoloObjetivo(std::initializer_list<engine::SceneNode*> objetivos,
                                            engine::SceneNode* siguiente) {
  // Hiding comes first because siguiente is normally one of objetivos; in the other order it would
  // be hidden again at once. A null siguiente leaves every listed line hidden.
  OcultarObjetivos(objetivos);
  Mostrar(siguiente);
}

void ConvencionesNivel::ApilarObjetivos(std::initializer_list<engine::SceneNode*> objetivos,
                                        float alto) {
  // Counts only the lines that were placed, so a missing or inactive one leaves no gap. With alto
  // 40 and the second of three lines inactive, the first lands at y 0 and the third at -40.
  int fila = 0;
  for (engine::SceneNode* objetivo : objetivos) {
    auto* lugar = objetivo ? objetivo->Get<engine::RectLayout>() : nullptr;
    // ActiveSelf reads the line's own switch, so the stacking does not depend on whether the
    // parent panel is showing. Lines have to be shown or hidden before this call, since later
    // changes do not move the others.
    if (!lugar || !objetivo->ActiveSelf()) continue;
    lugar->anchoredPosition.y = -alto * static_cast<float>(fila++);
  }
}

void ConvencionesNivel::Mostrar(engine::SceneNode* nodo) {
  if (nodo) nodo->SetActive(true);
}

void ConvencionesNivel::Ocultar(engine::SceneNode* nodo) {
  if (nodo) nodo->SetActive(false);
}

void ConvencionesNivel::Disparar(engine::SceneNode* nodo, std::string_view trigger) {
  Disparar(nodo ? nodo->Get<engine::AnimationController>() : nullptr, trigger);
}

void ConvencionesNivel::Disparar(engine::AnimationController* animador, std::string_view trigger) {
  if (animador) animador->SetTrigger(trigger);
}

void ConvencionesNivel::DispararEnHijos(engine::SceneNode* nodo, std::string_view trigger) {
  Disparar(AnimadorEnHijos(nodo), trigger);
}

engine::AnimationController* ConvencionesNivel::AnimadorEnHijos(engine::SceneNode* nodo) {
  return nodo ? nodo->GetInChildren<engine::AnimationController>(true) : nullptr;
}

void ConvencionesNivel::ReproducirEnHijos(engine::SceneNode* nodo, std::string_view estado) {
  if (engine::AnimationController* animador = AnimadorEnHijos(nodo)) animador->Play(estado);
}

bool ConvencionesNivel::MisionVisible(bool GameManager::*copia) {
  GameManager* juego = GameManager::gameManager.Get();
  // Only the manager is checked: copia itself must point to a real member, as must the member
  // pointers given to the completion and sound helpers.
  return juego && juego->*copia;
}

bool ConvencionesNivel::SecundariaVisible(bool MisionesSecundariasManager::*copia) {
  auto* secundarias = MisionesSecundariasManager::misionesSecundariasManager.Get();
  return secundarias && secundarias->*copia;
}

void ConvencionesNivel::CompletarMision(void (GameManager::*completar)()) {
  if (GameManager* juego = GameManager::gameManager.Get()) (juego->*completar)();
}

void ConvencionesNivel::CompletarSecundaria(void (MisionesSecundariasManager::*completar)()) {
  if (auto* secundarias = MisionesSecundariasManager::misionesSecundariasManager.Get())
    (secundarias->*completar)();
}

void ConvencionesNivel::CompletarSecundaria(void (MisionesSecundariasManager::*completar)(),
                                            engine::TemplateRef SoundsManager::*sonido,
                                            const std::function<void()>& marcarEntrada) {
  // The completion runs before the announcement, so a marcarEntrada that reads the mission flags
  // sees its result. Without a side-mission manager the completion is skipped but the announcement
  // still runs.
  CompletarSecundaria(completar);
  AnunciarSecundariaCompletada(SonidoDelManager(sonido), marcarEntrada);
}

void ConvencionesNivel::MarcarEntradaSecundaria(engine::Image* check, const std::string& checkVerde,
                                                engine::Graphic* etiqueta) {
  if (check) {
    check->sprite = checkVerde;
    check->color = engine::Color::White();
  }
  if (etiqueta) etiqueta->color = engine::Color::Green();
}

void ConvencionesNivel::AnunciarSecundariaCompletada(const engine::TemplateRef& sonido,
                                                     const std::function<void()>& marcarEntrada) {
  if (CanvasScript::canvasScript) {
    if (engine::SceneNode* banner = CanvasScript::canvasScript->MisioneSecundariaCompletada) {
      // The banner is activated before its animation is started, and playing from time 0 restarts
      // it even if an earlier announcement left it active.
      banner->SetActive(true);
      if (auto* animador = banner->Get<engine::AnimationController>())
        animador->Play("Idle", -1, 0.0f);
    }
  }
  if (GameManager::gameManager)
    GameManager::gameManager->IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  if (marcarEntrada) marcarEntrada();
  ReproducirSonido(sonido);
}

void ConvencionesNivel::IniciarCinematica(engine::SceneNode* jugador, engine::SceneNode* camara,
                                          engine::SceneNode* panel) {
  // The player goes before the cut-scene camera appears, and TerminarCinematica undoes these steps
  // in exactly the reverse order, so this code never has both switched on together.
  Ocultar(jugador);
  MostrarPuntoYPanel(false);
  if (CanvasScript::canvasScript) CanvasScript::canvasScript->DesactivarControles();
  Mostrar(camara);
  Mostrar(panel);
}

void ConvencionesNivel::TerminarCinematica(engine::SceneNode* jugador, engine::SceneNode* camara,
                                           engine::SceneNode* panel) {
  Ocultar(panel);
  Ocultar(camara);
  if (CanvasScript::canvasScript) CanvasScript::canvasScript->ActivarControles();
  MostrarPuntoYPanel(true);
  Mostrar(jugador);
}

void ConvencionesNivel::OcultarHUDDialogo(bool tambienPuntoYPanel) {
  if (CanvasScript::canvasScript) CanvasScript::canvasScript->DesactivarControles();
  if (tambienPuntoYPanel) MostrarPuntoYPanel(false);
}

void ConvencionesNivel::MostrarHUDDialogo(bool tambienPuntoYPanel) {
  if (CanvasScript::canvasScript) CanvasScript::canvasScript->ActivarControles();
  if (tambienPuntoYPanel) MostrarPuntoYPanel(true);
}

void ConvencionesNivel::CongelarPlayer(engine::SceneNode* jugador) {
  if (jugador) jugador->SendMessage("CongelarPlayer");
}

void ConvencionesNivel::DescongelarPlayer(engine::SceneNode* jugador) {
  if (jugador) jugador->SendMessage("DescongelarPlayer");
}

void ConvencionesNivel::CambiarDeEscena(const std::string& destino) {
  // The active scene's name is recorded before the fade is asked to change level, while it is
  // still the scene being left. Without a FadeScript the record is made but no change of scene
  // starts.
  if (SceneTracker::sceneTracker)
    SceneTracker::sceneTracker->ActualizarNivel(
        SceneTracker::sceneTracker->GetEngine().Scenes().ActiveName());
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel(destino);
}

void ConvencionesNivel::LiberarCursor(engine::Engine& engine) {
  if (auto* input = engine.FindSystem<engine::InputSystem>()) {
    input->State().SetCursorLock(engine::CursorLockMode::None);
    input->State().SetCursorVisible(true);
  }
}

void ConvencionesNivel::CapturarCursor(engine::Engine& engine) {
  if (auto* input = engine.FindSystem<engine::InputSystem>()) {
    input->State().SetCursorLock(engine::CursorLockMode::Locked);
    input->State().SetCursorVisible(false);
  }
}

void ConvencionesNivel::DetenerJuegoConPantalla(engine::Engine& engine,
                                                engine::SceneNode* pantalla) {
  Mostrar(pantalla);
  LiberarCursor(engine);
  // GameManager does the stopping when there is one, since it is told which screen holds the game;
  // setting the time scale directly is the fallback for a scene without it.
  if (GameManager* juego = GameManager::gameManager.Get())
    juego->DetenerConPantalla(pantalla);
  else
    engine.Time().SetTimeScale(0.0f);
}

void ConvencionesNivel::ReanudarJuegoTrasPantalla(engine::Engine& engine) {
  // Takes the same branch as DetenerJuegoConPantalla as long as the manager's presence has not
  // changed in between. The fallback sets normal speed, not the scale that was in force before the
  // stop. Hiding the screen and capturing the cursor again are not done in this function.
  if (GameManager* juego = GameManager::gameManager.Get())
    juego->SoltarPantalla();
  else
    engine.Time().SetTimeScale(1.0f);
}

engine::SceneNode* ConvencionesNivel::ReproducirSonido(const engine::TemplateRef& sonido) {
  if (!SoundsManager::soundsManager || !sonido) return nullptr;
  // The sound is created through the manager's own Instantiate, so even a valid template passed in
  // directly stays silent in a scene without a SoundsManager.
  return SoundsManager::soundsManager->Instantiate(sonido);
}

void ConvencionesNivel::MostrarPuntoYPanel(bool visible) {
  // The dot and the side-mission panel belong to the canvas and are switched together, apart from
  // the on-screen controls; that is why dialogues can take the controls and leave these two
  // showing.
  if (!CanvasScript::canvasScript) return;
  engine::SceneNode* punto = CanvasScript::canvasScript->PuntoCentral;
  engine::SceneNode* panel = CanvasScript::canvasScript->PanelMisionesSecundarias;
  if (visible) {
    Mostrar(punto);
    Mostrar(panel);
  } else {
    Ocultar(punto);
    Ocultar(panel);
  }
}

engine::SceneNode* ConvencionesNivel::ReproducirSonido(engine::TemplateRef SoundsManager::*sonido) {
  return ReproducirSonido(SonidoDelManager(sonido));
}

engine::TemplateRef ConvencionesNivel::SonidoDelManager(
    engine::TemplateRef SoundsManager::*sonido) {
  SoundsManager* sonidos = SoundsManager::soundsManager.Get();
  // The empty template returned without a manager is one ReproducirSonido accepts and answers with
  // nullptr, so callers can chain the two without a check.
  return sonidos ? sonidos->*sonido : engine::TemplateRef{};
}
