// ConvencionesNivel is what every level scene does the same way, written once so that a level
// manager (or a zone, a bubble, a narration panel) reads as its story:
//
//   objectives     MostrarSoloObjetivo({Mision1HablaMama, Mision2BuscaDinero, ...}, Mision3...)
//                  hides every objective line of the level and shows the one that follows;
//                  OcultarObjetivos is the hide-all step alone (for DesactivarHUDMisiones);
//                  ApilarObjetivos lists the lines a level shows together one under another.
//   side missions  MarcarEntradaSecundaria(check, CheckVerde, etiqueta) greens one entry of the
//                  side-mission list; AnunciarSecundariaCompletada(sonido, marcar) runs the
//                  announcement after a completion: banner (state "Idle" from the start), the
//                  expanded list for a while, the level's marking, then the sound.
//   cut-scenes     IniciarCinematica / TerminarCinematica hide (show) the player, the aiming dot
//                  and the side-mission panel, take (give back) the on-screen controls, and show
//                  (hide) the cut-scene camera and its letterbox panel.
//   dialogues      OcultarHUDDialogo / MostrarHUDDialogo take and give back the on-screen
//                  controls (and, when asked, the aiming dot and side-mission panel).
//   animations     Disparar(nodo, trigger) fires a trigger on the node's own animation controller;
//                  DispararEnHijos on the first controller on the node or below it, inactive ones
//                  included (AnimadorEnHijos finds it); Disparar(animador, trigger) on a
//                  controller the script already holds. ReproducirEnHijos(nodo, estado) starts a
//                  state at once, from its beginning, on the controller DispararEnHijos would use.
//   mission flags  MisionVisible(&GameManager::Mision...Visible) and
//                  SecundariaVisible(&MisionesSecundariasManager::Secundaria...Visible) read the
//                  scene's copy of a main- or side-mission flag: false without that manager.
//   completions    CompletarMision(&GameManager::CompletarMision...) and
//                  CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundaria...) run a
//                  completion of the scene's manager (which saves at once); CompletarSecundaria
//                  (completar, sonido, marcar) follows it with AnunciarSecundariaCompletada.
//   freezing       CongelarPlayer / DescongelarPlayer send the freeze messages to the player node
//                  (whichever controller it carries answers; a node with neither ignores them).
//   leaving        CambiarDeEscena(destino): the scene tracker records the active scene, then
//                  the fade starts towards destino.
//   cursor         LiberarCursor (visible, free) and CapturarCursor (hidden, locked).
//   lost / ended   DetenerJuegoConPantalla(engine, pantalla) shows a failure or end screen, frees
//                  the cursor for its buttons and stops the game until one of those buttons
//                  calls ReanudarJuegoTrasPantalla; the pause menu does not start it again.
//   sounds         ReproducirSonido(template) creates a sound instance, which removes itself;
//                  ReproducirSonido(&SoundsManager::SonidoX) does it for the manager's template,
//                  SonidoDelManager(&SoundsManager::SonidoX) only reads it.
//
// Every call skips what is missing (an empty reference, no HUD, no tracker in the scene), as the
// levels expect of optional scene content.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/NodeTemplate.h"

namespace engine {
class AnimationController;
class Engine;
class Graphic;
class Image;
class SceneNode;
}  // namespace engine

class GameManager;
class MisionesSecundariasManager;
class SoundsManager;

class ConvencionesNivel {
 public:
  // --- objectives
  static void OcultarObjetivos(std::initializer_list<engine::SceneNode*> objetivos);
  static void MostrarSoloObjetivo(std::initializer_list<engine::SceneNode*> objetivos,
                                  engine::SceneNode* siguiente);
  // The active lines, in this order, one under another from the top of their panel (each line
  // anchored at its panel's top, alto canvas units apart).
  static void ApilarObjetivos(std::initializer_list<engine::SceneNode*> objetivos, float alto);

  // --- nodes that may be absent
  static void Mostrar(engine::SceneNode* nodo);
  static void Ocultar(engine::SceneNode* nodo);

  // --- animations of nodes that may lack a controller
  static void Disparar(engine::SceneNode* nodo, std::string_view trigger);
  static void Disparar(engine::AnimationController* animador, std::string_view trigger);
  static void DispararEnHijos(engine::SceneNode* nodo, std::string_view trigger);
  static engine::AnimationController* AnimadorEnHijos(engine::SceneNode* nodo);
  static void ReproducirEnHijos(engine::SceneNode* nodo, std::string_view estado);

  // --- mission flags
  static bool MisionVisible(bool GameManager::*copia);
  static bool SecundariaVisible(bool MisionesSecundariasManager::*copia);

  // --- completions
  static void CompletarMision(void (GameManager::*completar)());
  static void CompletarSecundaria(void (MisionesSecundariasManager::*completar)());
  // The announcement plays the sound manager's template sonido.
  static void CompletarSecundaria(void (MisionesSecundariasManager::*completar)(),
                                  engine::TemplateRef SoundsManager::*sonido,
                                  const std::function<void()>& marcarEntrada);

  // --- side missions
  // The check image gets the sprite checkVerde in opaque white, the label turns pure green.
  static void MarcarEntradaSecundaria(engine::Image* check, const std::string& checkVerde,
                                      engine::Graphic* etiqueta);
  // marcarEntrada is the level's part: usually its CargarMisionesSecundarias.
  static void AnunciarSecundariaCompletada(const engine::TemplateRef& sonido,
                                           const std::function<void()>& marcarEntrada);

  // --- cut-scenes
  static void IniciarCinematica(engine::SceneNode* jugador, engine::SceneNode* camara,
                                engine::SceneNode* panel = nullptr);
  static void TerminarCinematica(engine::SceneNode* jugador, engine::SceneNode* camara,
                                 engine::SceneNode* panel = nullptr);

  // --- dialogues
  static void OcultarHUDDialogo(bool tambienPuntoYPanel = false);
  static void MostrarHUDDialogo(bool tambienPuntoYPanel = false);

  // --- freezing the player
  static void CongelarPlayer(engine::SceneNode* jugador);
  static void DescongelarPlayer(engine::SceneNode* jugador);

  // --- leaving the scene
  static void CambiarDeEscena(const std::string& destino);

  // --- mouse cursor
  static void LiberarCursor(engine::Engine& engine);
  static void CapturarCursor(engine::Engine& engine);

  // --- failure and end screens that stop the game
  static void DetenerJuegoConPantalla(engine::Engine& engine, engine::SceneNode* pantalla);
  static void ReanudarJuegoTrasPantalla(engine::Engine& engine);

  // --- sounds: the instance, or nullptr without a sound manager or template.
  static engine::SceneNode* ReproducirSonido(const engine::TemplateRef& sonido);
  static engine::SceneNode* ReproducirSonido(engine::TemplateRef SoundsManager::*sonido);
  // The sound manager's template, or an empty one without a manager in the scene.
  static engine::TemplateRef SonidoDelManager(engine::TemplateRef SoundsManager::*sonido);

 private:
  static void MostrarPuntoYPanel(bool visible);
};
