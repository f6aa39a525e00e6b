// NoParentScript detaches its nodes from their parents when the scene is created, keeping their
// world pose, so that they no longer move with the parent.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class NoParentScript : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> Objetos;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<NoParentScript>& c);
};
