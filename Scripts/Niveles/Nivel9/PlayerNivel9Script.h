// PlayerNivel9Script is the runner of the exam: it runs right by itself at `velocidad`, jumps
// (Saltar, the Space key or the pad's bottom button) only from the ground, and strikes
// (PulsarAtacar, the pad's left button or a key binding), standing still while the strike lasts.
// The strike animation shows its strike area through ActivarBoxAtaque / DesctivarBoxAtaque.
// Touching an obstacle or an enemy's body ("PlayerDeath") blows it up; it comes back above the
// last flag passed (CheckPoint) 2.7 s later, and cannot die, score or take a flag meanwhile.
// Coins touched are taken and scored.
//
// Disabled as authored: the manager enables it when the run starts and disables it at the end.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class BoxCollider2D;
class RigidBody2D;
class SpriteRenderer;
template <class T>
class ClassBuilder;
}  // namespace engine

class PlayerNivel9Script : public engine::GameScript {
 public:
  static constexpr float kVelocidadDeCarrera = 3.2f;

  static engine::Ref<PlayerNivel9Script> playerNivel9Script;

  float velocidad = kVelocidadDeCarrera;
  float JumpForce = 8.0f;
  engine::Ref<engine::RigidBody2D> _rigidbody2D;
  engine::Ref<engine::BoxCollider2D> _boxCollider2D;
  engine::Ref<engine::AnimationController> _animator;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::SceneNode> BoxAtaque;
  engine::Ref<engine::SceneNode> CheckPoint;
  engine::TemplateRef Explosion;
  engine::Ref<engine::SceneNode> PuntoExplo;
  engine::LayerMask GroundLayer;
  bool Saltando = false;
  bool Atacando = false;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;
  void OnZoneEnter2D(engine::SceneNode& other) override;

  void Saltar();
  void PulsarAtacar();
  void ActivarBoxAtaque();
  void DesctivarBoxAtaque();
  void PlayerDeath();
  void ActualizarChechPoint(engine::Ref<engine::SceneNode> NuevoCheckPoint);
  // The box of the runner cast a little way down against the ground; sets the "Jump" bool.
  bool IsGrounded();

  engine::TimedSequence TiempoSalto();
  engine::TimedSequence TiempoAtaque();
  engine::TimedSequence TiempoReaparecer();

  static void Describe(engine::ClassBuilder<PlayerNivel9Script>& c);

 private:
  void MostrarSprite(bool visible);
};
