// AnimEstudiantesManagerNivel7 starts the classroom's seated pupils, each group in its seated
// state from a random frame, and the two sad pupils in their own states.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AnimEstudiantesManagerNivel7 : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo1;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo2;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo3;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo4;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo5;
  engine::Ref<engine::SceneNode> EstudianteSad1;
  engine::Ref<engine::SceneNode> EstudianteSad3;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel7>& c);
};
