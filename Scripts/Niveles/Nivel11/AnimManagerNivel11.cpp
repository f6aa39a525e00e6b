/*
 * Sets the base's characters moving by firing one named trigger on each animator of a group.
 * OnBegin starts the soldiers' loops by itself, whereas the zombies and the fallen soldiers wait
 * for a call from outside, which can reach them through the static instance set in OnCreate.
 */
#include "Scripts/Niveles/Nivel11/AnimManagerNivel11.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"

engine::Ref<AnimManagerNivel11> AnimManagerNivel11::animManagerNivel11;

namespace {

// Empty slots in a list are skipped, so a group may be left partly or wholly unfilled in the
// scene.
void DispararTodos(const AnimManagerNivel11::Animadores& animadores, const char* trigger) {
  for (const auto& animador : animadores)
    if (animador) animador->SetTrigger(trigger);
}

}  // namespace

void AnimManagerNivel11::Describe(engine::ClassBuilder<AnimManagerNivel11>& c) {
  using A = AnimManagerNivel11;
  c.Static("animManagerNivel11", &A::animManagerNivel11)
      .Field("SoldadosIdle1", &A::SoldadosIdle1)
      .Field("SoldadosIdle2", &A::SoldadosIdle2)
      .Field("SoldadosHappy", &A::SoldadosHappy)
      .Field("SoldadosConArmas", &A::SoldadosConArmas)
      .Field("SoldadosWalkArma", &A::SoldadosWalkArma)
      .Field("SoldadosMuertos", &A::SoldadosMuertos)
      .Field("ZombiesCaminantesLentos", &A::ZombiesCaminantesLentos)
      .Field("ZombiesCorriendo", &A::ZombiesCorriendo)
      .Field("ZombiesComiendo", &A::ZombiesComiendo)
      .Method("ActivarAnimZombies", &A::ActivarAnimZombies)
      .Method("ActivarAnimacionDeathSoldados", &A::ActivarAnimacionDeathSoldados);
}
REGISTER_CLASS(AnimManagerNivel11)

void AnimManagerNivel11::OnCreate() {
  animManagerNivel11 = this;
}

void AnimManagerNivel11::OnBegin() {
  DispararTodos(SoldadosIdle1, "Idle1");
  DispararTodos(SoldadosIdle2, "Idle2");
  DispararTodos(SoldadosHappy, "Happy");
  DispararTodos(SoldadosConArmas, "Armado");
  // A single reference rather than a list, hence its own null check.
  if (SoldadosWalkArma) SoldadosWalkArma->SetTrigger("WalkRifle");
}

// The cut-scene's zombies use the chasing zombies' controller: slow walk, run and the attack
// (bent over a body).
void AnimManagerNivel11::ActivarAnimZombies() {
  DispararTodos(ZombiesCaminantesLentos, "Walk0");
  DispararTodos(ZombiesCorriendo, "Walk1");
  DispararTodos(ZombiesComiendo, "Atacar");
  // The soldiers fall in the same call that starts the zombies, so a caller need not ask for both.
  ActivarAnimacionDeathSoldados();
}

void AnimManagerNivel11::ActivarAnimacionDeathSoldados() {
  DispararTodos(SoldadosMuertos, "Death");
}
