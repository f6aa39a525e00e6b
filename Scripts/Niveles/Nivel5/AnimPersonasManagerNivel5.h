// AnimPersonasManagerNivel5 starts the walk of the pedestrians along the bus's road in "Nivel5".
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AnimPersonasManagerNivel5 : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> PersonasQueCaminan;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<AnimPersonasManagerNivel5>& c);
};
