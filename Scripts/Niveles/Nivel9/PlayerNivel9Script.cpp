/*
 * Each tick drives the runner right at velocidad and reads the input. Strikes and death stop it by
 * setting velocidad to zero, and a timed sequence started in the same call later sets it back to
 * kVelocidadDeCarrera. The "Player" tag doubles as the alive flag: PlayerDeath removes it,
 * TiempoReaparecer restores it, and contacts test it in between. Saltando and Atacando hold off a
 * new jump or strike until their sequences clear them. OnBegin must have fetched the components
 * before the other methods can move, animate or hide the runner.
 */
#include "Scripts/Niveles/Nivel9/PlayerNivel9Script.h"

#include "Scripts/Niveles/Nivel9/CameraSmoothFollowNivel9.h"
#include "Scripts/Niveles/Nivel9/Nivel9ManagerScript.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

engine::Ref<PlayerNivel9Script> PlayerNivel9Script::playerNivel9Script;

namespace {

// Reach of the ground cast below the runner's box: a gap of 0.05 still counts as standing on the
// ground, a gap of 0.1 does not.
constexpr float kDistanciaAlSuelo = 0.08f;
constexpr double kBloqueoDelSalto = 0.01;
constexpr double kDuracionDelAtaque = 0.7;
// The two waits run one after the other: 1.5 s at the place of death, then 1.2 s at the
// checkpoint, still hidden.
constexpr double kEsperaAntesDeMover = 1.5;
constexpr double kEsperaAntesDeVolver = 1.2;
constexpr float kAlturaAlReaparecer = 2.0f;
constexpr float kSacudidaSegundos = 0.2f;
constexpr float kSacudidaMagnitud = 0.04f;

}  // namespace

void PlayerNivel9Script::Describe(engine::ClassBuilder<PlayerNivel9Script>& c) {
  c.Static("playerNivel9Script", &PlayerNivel9Script::playerNivel9Script)
      .Field("velocidad", &PlayerNivel9Script::velocidad)
      .Field("JumpForce", &PlayerNivel9Script::JumpForce)
      .Field("BoxAtaque", &PlayerNivel9Script::BoxAtaque)
      .Field("CheckPoint", &PlayerNivel9Script::CheckPoint)
      .Field("Explosion", &PlayerNivel9Script::Explosion)
      .Field("PuntoExplo", &PlayerNivel9Script::PuntoExplo)
      .Field("GroundLayer", &PlayerNivel9Script::GroundLayer)
      .Field("Saltando", &PlayerNivel9Script::Saltando)
      .Field("Atacando", &PlayerNivel9Script::Atacando)
      .Method("Saltar", &PlayerNivel9Script::Saltar)
      .Method("PulsarAtacar", &PlayerNivel9Script::PulsarAtacar)
      .Method("ActivarBoxAtaque", &PlayerNivel9Script::ActivarBoxAtaque)
      .Method("DesctivarBoxAtaque", &PlayerNivel9Script::DesctivarBoxAtaque)
      .Method("PlayerDeath", &PlayerNivel9Script::PlayerDeath)
      .Method("ActualizarChechPoint", &PlayerNivel9Script::ActualizarChechPoint)
      .Method("TiempoSalto", &PlayerNivel9Script::TiempoSalto)
      .Method("TiempoAtaque", &PlayerNivel9Script::TiempoAtaque)
      .Method("TiempoReaparecer", &PlayerNivel9Script::TiempoReaparecer);
}
REGISTER_CLASS(PlayerNivel9Script)

void PlayerNivel9Script::OnCreate() {
  playerNivel9Script = this;
}

void PlayerNivel9Script::OnBegin() {
  _rigidbody2D = Node().Get<engine::RigidBody2D>();
  _boxCollider2D = Node().Get<engine::BoxCollider2D>();
  _animator = Node().Get<engine::AnimationController>();
  _spriteRenderer = Node().Get<engine::SpriteRenderer>();
}

void PlayerNivel9Script::OnTick() {
  // Only x is imposed. y keeps what gravity and the jump impulse gave it; writing a fixed y here
  // would cancel every jump on the next tick.
  if (_rigidbody2D) _rigidbody2D->SetVelocity({velocidad, _rigidbody2D->Velocity().y});
  auto* input = GetEngine().FindSystem<engine::InputSystem>();
  if (!input) return;
  const engine::InputState& estado = input->State();
  // "Jump" is the Space key and the pad's bottom button.
  if (IsGrounded() && estado.GetButtonDown("Jump")) Saltar();
  if (estado.GetGamepadButtonDown(engine::GamepadButton::West)) PulsarAtacar();
}

bool PlayerNivel9Script::IsGrounded() {
  bool enSuelo = false;
  auto* mundo = GetEngine().FindSystem<engine::PhysicsWorld2D>();
  if (mundo && _boxCollider2D) {
    const engine::Bounds2D caja = _boxCollider2D->Bounds();
    enSuelo =
        mundo->BoxCast(caja.center, caja.size, 0.0f, {0.0f, -1.0f}, kDistanciaAlSuelo, GroundLayer)
            .has_value();
  }
  // OnTick calls this method before it looks at the jump button, so the bool follows take-off and
  // landing with no key pressed. Swapping the operands of that condition would leave the animation
  // stale.
  if (_animator) _animator->SetBool("Jump", !enSuelo);
  return enSuelo;
}

void PlayerNivel9Script::Saltar() {
  // The ground is tested again because Saltar is also a registered method and can be called
  // without OnTick's test. A strike in progress blocks the jump too.
  if (!IsGrounded() || Saltando || Atacando) return;
  if (_rigidbody2D) _rigidbody2D->AddForce({0.0f, JumpForce}, engine::ForceMode2D::Impulse);
  Saltando = true;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoSaltar9);
  StartSequence(TiempoSalto());
}

// The box still touches the ground for a moment after the push: one press jumps once.
engine::TimedSequence PlayerNivel9Script::TiempoSalto() {
  co_await engine::WaitSeconds(kBloqueoDelSalto);
  Saltando = false;
}

void PlayerNivel9Script::PulsarAtacar() {
  if (Atacando) return;
  Atacando = true;
  // The next OnTick turns this into a standstill in x; TiempoAtaque gives the speed back after 0.7
  // s.
  velocidad = 0.0f;
  if (_animator) _animator->SetTrigger("Atacar");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoEspada);
  StartSequence(TiempoAtaque());
}

engine::TimedSequence PlayerNivel9Script::TiempoAtaque() {
  co_await engine::WaitSeconds(kDuracionDelAtaque);
  Atacando = false;
  velocidad = kVelocidadDeCarrera;
}

void PlayerNivel9Script::ActivarBoxAtaque() {
  if (BoxAtaque) BoxAtaque->SetActive(true);
}

void PlayerNivel9Script::DesctivarBoxAtaque() {
  if (BoxAtaque) BoxAtaque->SetActive(false);
}

void PlayerNivel9Script::PlayerDeath() {
  velocidad = 0.0f;
  // Without the tag, obstacles stop sending "PlayerDeath", so touching another one during the wait
  // does not start a second explosion and a second TiempoReaparecer.
  Node().SetTag("Untagged");
  // Only the renderer is switched off; the node stays active.
  MostrarSprite(false);
  if (Explosion && PuntoExplo)
    Instantiate(Explosion, PuntoExplo->Position(), engine::kIdentityRotation);
  CameraSmoothFollowNivel9::Sacudir(kSacudidaSegundos, kSacudidaMagnitud);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoExplo9);
  StartSequence(TiempoReaparecer());
}

engine::TimedSequence PlayerNivel9Script::TiempoReaparecer() {
  co_await engine::WaitSeconds(kEsperaAntesDeMover);
  // The runner is moved while hidden and untagged, so the jump in position is not seen. A
  // checkpoint at y = 1 puts it at y = 3; with no checkpoint it comes back where it stopped.
  if (CheckPoint)
    Node().SetPosition(CheckPoint->Position() + engine::Vec3{0, kAlturaAlReaparecer, 0});
  co_await engine::WaitSeconds(kEsperaAntesDeVolver);
  Node().SetTag("Player");
  velocidad = kVelocidadDeCarrera;
  MostrarSprite(true);
}

void PlayerNivel9Script::ActualizarChechPoint(engine::Ref<engine::SceneNode> NuevoCheckPoint) {
  CheckPoint = NuevoCheckPoint;
}

void PlayerNivel9Script::OnZoneEnter2D(engine::SceneNode& other) {
  // A dead runner (untagged) takes nothing.
  if (!other.CompareTag("Coin") || !Node().CompareTag("Player") || other.IsDestroyRequested())
    return;
  // Destruction is only requested here, so the coin can be met again before it is gone; the
  // IsDestroyRequested test above keeps it from scoring twice. Without a manager the coin is still
  // taken, but nothing is scored.
  Destroy(&other);
  if (Nivel9ManagerScript* manager = Nivel9ManagerScript::nivel9ManagerScript.Get())
    manager->SumarPuntos();
}

void PlayerNivel9Script::MostrarSprite(bool visible) {
  if (_spriteRenderer) _spriteRenderer->SetEnabled(visible);
}
