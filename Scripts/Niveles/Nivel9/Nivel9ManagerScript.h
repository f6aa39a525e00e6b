// Nivel9ManagerScript runs the history exam as a side-scrolling run. Before the run the
// selection screen's buttons choose a character (its animation state machine), an enemy type
// (shown as a preview) and a goal; ComenzarJuego starts the runner, gives back the jump and strike
// buttons without the joystick and puts an enemy of the chosen type at every spawn point. Coins
// and fallen enemies score 10 each (SumarPuntos). The finish calls TerminarMision: the runner
// stops, the goal-reached panel shows and then the mission-complete panel, whose button
// (IrAlNivel7) completes the exam mission and goes back to the classroom.
//
// The character and the preview enemy fade in over fadeDuration seconds after a short pause.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class AnimationControllerAsset;
class SpriteRenderer;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel9ManagerScript : public engine::GameScript {
 public:
  static engine::Ref<Nivel9ManagerScript> nivel9ManagerScript;

  engine::Ref<engine::SceneNode> Player;
  std::vector<std::shared_ptr<const engine::AnimationControllerAsset>>
      PlayersRuntimeAnimatorController;
  std::vector<engine::TemplateRef> Enemigos;
  int EnemigoSeleccionado = 0;
  engine::Ref<engine::SceneNode> EnemigoInstanciado;
  engine::Ref<engine::SceneNode> EnemigoPrincipalSpawnPoint;
  std::vector<engine::Ref<engine::SceneNode>> EnemySpawnPoints;
  engine::Ref<engine::SceneNode> Mision;
  engine::Ref<engine::TextLabel> MisionText;
  engine::Ref<engine::AnimationController> PortalAparecePlayer;
  engine::Ref<engine::AnimationController> PortalApareceEnemigo;
  engine::Ref<engine::TextLabel> PuntosText;
  int Puntos = 0;
  std::vector<engine::Ref<engine::SceneNode>> ObjetivosMisiones;
  engine::Ref<engine::SceneNode> PanelObjetivoLogrado;
  engine::Ref<engine::SceneNode> PanelMisionCompleta;
  float fadeDuration = 0.5f;
  engine::SequenceHandle CoroutineTiempoApareceSpriteEnemigo;

  void OnCreate() override;
  void OnBegin() override;

  // --- the selection screen's buttons
  void CambiarAnimatorPlayer(int Numero);
  void DefinirEnemigos(int Numero);
  void DefinirMision(int Numero);
  void ComenzarJuego();
  // --- the mission-complete panel's button
  void IrAlNivel7();

  void SumarPuntos();
  void TerminarMision();

  engine::TimedSequence ApareceSpritePlayer();
  engine::TimedSequence TiempoApareceSpriteEnemigo();
  engine::TimedSequence TiempoMostrarMisionCompleta();

  static void Describe(engine::ClassBuilder<Nivel9ManagerScript>& c);

 private:
  engine::SpriteRenderer* SpriteDelPlayer() const;
  engine::TimedSequence AparecerSprite(engine::Ref<engine::SpriteRenderer> sprite);
  void PonerEnemigo(engine::SceneNode& lugar);
};
