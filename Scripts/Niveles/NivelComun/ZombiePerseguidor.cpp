/*
 * Runs a zombie as a small state machine driven by one ray per tick: seeing the player starts an
 * attack, seeing nothing ends it, and seeing anything else leaves the state as it is. Atacando
 * makes each change happen once, although the ray is cast again every tick. Damage and the hit
 * flash run as timed sequences beside the tick, each with a handle so it can be stopped or
 * restarted. QuitaSalud comes from outside and leads either to a flash or to Morir, which ends all
 * of this.
 */
#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"

#include <array>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr std::array<float, ZombiePerseguidor::kVariantesCaminar> kVelocidadVariante{1.5f, 3.25f,
                                                                                     1.0f};
constexpr std::array<const char*, ZombiePerseguidor::kVariantesCaminar> kTriggerVariante{
    "Walk0", "Walk1", "Walk2"};
constexpr const char* kTriggerAtacar = "Atacar";

}  // namespace

void ZombiePerseguidor::OnCreate() {
  _animator = Node().Get<engine::AnimationController>();
  _navMeshAgent = Node().Get<engine::NavAgent>();
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void ZombiePerseguidor::OnBegin() {
  Salud = Random().Range(valores_.saludMinima, valores_.saludMaxima + 1);
  // Must be saved before the first hit, because both the flash and Morir put this list back.
  if (skinnedMeshRenderer) materialesOriginales = skinnedMeshRenderer->Materials();
  if (ZombieCamina && !valores_.variantesIniciales.empty()) {
    const int cual = Random().Range(0, static_cast<int>(valores_.variantesIniciales.size()));
    Caminar(valores_.variantesIniciales[cual]);
  }
}

void ZombiePerseguidor::OnTick() {
  // ZombieAtaca disables the agent, so the pursuit pauses during an attack and resumes once
  // DejarDeAtacar enables it again.
  if (ZombieCamina && _navMeshAgent && _navMeshAgent->Enabled() && Player)
    _navMeshAgent->SetDestination(Player->Position());
  if (ZombieDeath) return;
  switch (LanzarRayo()) {
    case Rayo::Nada:
      DejarDeAtacar();
      break;
    case Rayo::Jugador:
      ZombieAtaca();
      break;
    case Rayo::OtraCosa:
      break;
  }
}

ZombiePerseguidor::Rayo ZombiePerseguidor::LanzarRayo() const {
  auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>();
  // Without a physics system or a ray origin the answer is Nada, so the tick does not start an
  // attack.
  if (!fisica || !PuntoRayo) return Rayo::Nada;
  engine::QueryOptions opciones;
  opciones.layers = LayerRayo;
  const auto golpe =
      fisica->Raycast(PuntoRayo->Position(), PuntoRayo->Forward(), distanciaRayo, opciones);
  if (!golpe) return Rayo::Nada;
  return golpe->node && golpe->node->CompareTag("Player") ? Rayo::Jugador : Rayo::OtraCosa;
}

void ZombiePerseguidor::Caminar(int variante) {
  // The same index reads both variant tables, so it is checked once here, before either is used.
  if (variante < 0 || variante >= kVariantesCaminar) return;
  if (_navMeshAgent) _navMeshAgent->SetSpeed(kVelocidadVariante[variante]);
  if (_animator) _animator->SetTrigger(kTriggerVariante[variante]);
}

// Clears walk and attack triggers before a new one is set, so that one left pending cannot compete
// with it. The death triggers are not touched.
void ZombiePerseguidor::ReiniciarTriggers() {
  if (!_animator) return;
  for (const char* trigger : kTriggerVariante) _animator->ResetTrigger(trigger);
  _animator->ResetTrigger(kTriggerAtacar);
}

void ZombiePerseguidor::ZombieAtaca() {
  // The tick calls this for as long as the player is seen. Without this return the damage sequence
  // would restart every frame and its wait would never run out.
  if (Atacando) return;
  Atacando = true;
  if (_navMeshAgent) {
    _navMeshAgent->SetSpeed(0.0f);
    _navMeshAgent->SetEnabled(false);
  }
  ReiniciarTriggers();
  if (_animator) _animator->SetTrigger(kTriggerAtacar);
  DanoPlayer();
}

void ZombiePerseguidor::DejarDeAtacar() {
  // Written on every call, so once a frame per zombie that sees nothing: a diagnostic line, off
  // unless asked for, rather than a flood in the game's log.
  if (valores_.avisarDejaDeAtacar) engine::log::Diagnostic("Deja de Atacar");
  if (!Atacando) return;
  Atacando = false;
  if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
  ReiniciarTriggers();
  // Also restores the speed that ZombieAtaca set to 0. The draw covers all the variants, whatever
  // variantesIniciales holds.
  Caminar(Random().Range(0, kVariantesCaminar));
  DetenerDanoPlayer();
}

void ZombiePerseguidor::DanoPlayer() {
  // Stopping the previous sequence first keeps a second damage loop from running beside it.
  StopSequence(CoroutineTiempoDanoPlayer);
  CoroutineTiempoDanoPlayer = StartSequence(TiempoDanoPlayer());
}

engine::TimedSequence ZombiePerseguidor::TiempoDanoPlayer() {
  while (true) {
    // The wait comes before the blow, so an attack broken off within the first period does no
    // damage. The loop has no exit of its own and ends only when its sequence is stopped.
    co_await engine::WaitSeconds(valores_.periodoDano);
    DanarObjetivo();
  }
}

void ZombiePerseguidor::DetenerDanoPlayer() {
  StopSequence(CoroutineTiempoDanoPlayer);
  CoroutineTiempoDanoPlayer = {};
}

void ZombiePerseguidor::QuitaSalud() {
  --Salud;
  if (Salud <= 0) {
    Morir();
    return;
  }
  // MaterialColor is repeated for each material slot: a body with three materials gets a list of
  // three.
  if (skinnedMeshRenderer && MaterialColor)
    PonerMateriales(std::vector<std::shared_ptr<const engine::Material>>(
        skinnedMeshRenderer->Materials().size(), MaterialColor));
  RestaurarMaterialOriginal();
}

void ZombiePerseguidor::Morir() {
  // Stops further blows and also a pending restore, which is why the original materials are put
  // back by hand below.
  StopAllSequences();
  CoroutineTiempoDanoPlayer = {};
  CoroutineTiempoRestaurarMateriales = {};
  ZombieDeath = true;
  if (_animator) _animator->SetTrigger(Random().Range(0, 2) == 0 ? "Death1" : "Death2");
  PonerMateriales(materialesOriginales);
  Node().SetTag("Untagged");
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (_navMeshAgent) {
    _navMeshAgent->SetSpeed(0.0f);
    if (valores_.apagarAgenteAlMorir) _navMeshAgent->SetEnabled(false);
  }
  // The level is told once the tag, collider and agent are already in their dead state.
  AvisarMuerte();
  SetEnabled(false);
}

void ZombiePerseguidor::RestaurarMaterialOriginal() {
  // Restarting the wait lengthens the flash: hits at 0 and 0.06 s restore the materials at 0.16 s.
  StopSequence(CoroutineTiempoRestaurarMateriales);
  CoroutineTiempoRestaurarMateriales = StartSequence(TiempoRestaurarMateriales());
}

engine::TimedSequence ZombiePerseguidor::TiempoRestaurarMateriales() {
  co_await engine::WaitSeconds(kTiempoDestello);
  PonerMateriales(materialesOriginales);
}

void ZombiePerseguidor::PonerMateriales(
    std::vector<std::shared_ptr<const engine::Material>> materiales) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetMaterials(std::move(materiales));
}
