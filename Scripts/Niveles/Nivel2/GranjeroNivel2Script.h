// GranjeroNivel2Script is the farmer of "Nivel2". While the hen errand is open (mission 2 shown,
// mission 3 not) he stands angry with his exclamation mark over him.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class GranjeroNivel2Script : public engine::GameScript {
 public:
  static engine::Ref<GranjeroNivel2Script> granjeroNivel2Script;

  engine::Ref<engine::AnimationController> _animator;
  engine::Ref<engine::SceneNode> SignoExclamacion;

  void OnCreate() override;
  void OnBegin() override;

  static void Describe(engine::ClassBuilder<GranjeroNivel2Script>& c);
};
