// NoParentStartScript detaches its nodes from their parents at the first frame, keeping their world
// pose, so that they no longer move with the parent.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class NoParentStartScript : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> Objetos;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<NoParentStartScript>& c);
};
