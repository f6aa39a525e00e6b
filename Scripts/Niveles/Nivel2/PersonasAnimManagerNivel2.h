// PersonasAnimManagerNivel2 sets the street's crowd going when the scene starts: each seated
// student begins its loop at a random frame, so that they do not move in step, and the walkers,
// talkers and idle people get their start trigger.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class PersonasAnimManagerNivel2 : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo1;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo4;
  std::vector<engine::Ref<engine::SceneNode>> EstudiantesSentadoTipo5;
  std::vector<engine::Ref<engine::SceneNode>> PersonasCaminando;
  std::vector<engine::Ref<engine::SceneNode>> PersonasHablando;
  std::vector<engine::Ref<engine::SceneNode>> PersonasIdle;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<PersonasAnimManagerNivel2>& c);
};
