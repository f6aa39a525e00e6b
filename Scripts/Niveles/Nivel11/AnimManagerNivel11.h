// AnimManagerNivel11 starts the animations of the base's people: the soldiers' idle, happy, armed
// and walking loops at the start, the zombies of the cut-scene and the dead soldiers on demand.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class AnimManagerNivel11 : public engine::GameScript {
 public:
  using Animadores = std::vector<engine::Ref<engine::AnimationController>>;

  static engine::Ref<AnimManagerNivel11> animManagerNivel11;

  Animadores SoldadosIdle1;
  Animadores SoldadosIdle2;
  Animadores SoldadosHappy;
  Animadores SoldadosConArmas;
  engine::Ref<engine::AnimationController> SoldadosWalkArma;
  Animadores SoldadosMuertos;
  Animadores ZombiesCaminantesLentos;
  Animadores ZombiesCorriendo;
  Animadores ZombiesComiendo;

  void OnCreate() override;
  void OnBegin() override;

  void ActivarAnimZombies();
  void ActivarAnimacionDeathSoldados();

  static void Describe(engine::ClassBuilder<AnimManagerNivel11>& c);
};
