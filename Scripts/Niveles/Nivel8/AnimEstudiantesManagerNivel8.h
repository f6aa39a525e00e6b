// AnimEstudiantesManagerNivel8 starts the idle of every student standing in the trader's room
// from a random frame of its clip, so that neighbours do not breathe in step: the first group
// plays "Warrior Idle" (frames 1 to 342), the second "Old Man Idle" (frames 1 to 363).
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AnimEstudiantesManagerNivel8 : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesIdleTipo2;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesIdleTipo3;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel8>& c);
};
