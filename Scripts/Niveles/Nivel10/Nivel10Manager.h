// Nivel10Manager runs the car race on the hero's computer: the title screen (aerial camera and
// title animation, seen once until the race is won), the instructions, the start countdown on
// the starting line, the race clock and the result panels. The car must pass a chain of target
// arrows (FlechaTargetNivel10Script) before the clock runs out; winning completes the computer
// game's main mission and returns to the hero's home, losing offers a retry. Every start of the
// scene during a run of the application puts more time on the clock (76, 83, 90, then 120 s).
#pragma once

#include <memory>

#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class AnimationControllerAsset;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel10Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel10Manager> nivel10Manager;

  engine::Ref<engine::SceneNode> PanelTituloJuego;
  engine::Ref<engine::SceneNode> HUD;
  engine::Ref<engine::SceneNode> PanelInstrucciones;
  engine::Ref<engine::SceneNode> BarraAmarillaPrincipal;
  engine::Ref<engine::TextLabel> ContadorInicial;
  engine::Ref<engine::TextLabel> TiempoText;
  engine::Ref<carController> AutoPlayer;
  engine::Ref<engine::SceneNode> ComoReiniciar;
  engine::Ref<engine::SceneNode> ComoReiniciarEnJuego;
  engine::Ref<engine::SceneNode> PanelObjetivoCompleto;
  engine::Ref<engine::SceneNode> PanelObjetivoFallado;
  engine::Ref<engine::SceneNode> MainCamera;
  engine::Ref<engine::SceneNode> MainCameraVistaAerea;
  engine::Ref<engine::SceneNode> PrimerFlechaTarget;
  int TiempoInicial = 4;
  int Tiempo = 76;
  static int Reinicios;
  static bool CinematicaInicialVista;
  bool EnCarrera = false;
  engine::Ref<engine::AnimationController> AnimatorIntro;
  std::shared_ptr<const engine::AnimationControllerAsset> ControladorIntroEsp;
  bool Esp = false;

  void OnCreate() override;
  void OnBegin() override;

  // --- controls of the panels and the race
  void ActivarHudInstrucciones();
  void IniciarCoroutineContadorPrincipal();
  void Pulsar();
  void Reiniciar();
  void JuegoCompletado();

  // --- the race's end
  void Ganador();
  void GameOver();

  engine::TimedSequence ContadorPrincipal();
  engine::TimedSequence RestarTiempo();
  // The title animation in its Spanish version when the game reads in Spanish.
  void TraducirIntro();

  // Seconds on the clock for the start that follows `reiniciosPrevios` earlier ones.
  static int TiempoParaInicio(int reiniciosPrevios);

  static void Describe(engine::ClassBuilder<Nivel10Manager>& c);

 private:
  void MostrarInstrucciones();
  void MostrarTiempo();
  // Ends the race under its won or lost panel, which holds the game until its button is pressed.
  void DetenerCarrera(engine::SceneNode* panel);
};
