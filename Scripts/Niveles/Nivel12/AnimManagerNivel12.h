// AnimManagerNivel12 puts the people of "Nivel12" in their starting poses: the fallen soldiers
// lie dead and the captain sits in the helicopter.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class AnimationController;
}  // namespace engine

class AnimManagerNivel12 : public engine::GameScript {
 public:
  static engine::Ref<AnimManagerNivel12> animManagerNivel12;

  std::vector<engine::Ref<engine::AnimationController>> SoldadosMuertos;
  engine::Ref<engine::AnimationController> CapitanHelicoptero;

  void OnCreate() override;
  void OnBegin() override;

  static void Describe(engine::ClassBuilder<AnimManagerNivel12>& c);
};
