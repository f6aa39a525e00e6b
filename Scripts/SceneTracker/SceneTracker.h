// SceneTracker remembers across a scene change which scene the player came from, and may put
// the player at the entrance that matches it when the new scene is created. A scene may hold
// several trackers, one per previous scene it repositions for.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class SceneTracker : public engine::GameScript {
 public:
  static engine::Ref<SceneTracker> sceneTracker;
  static std::string previousSceneName;

  bool CambiaPosicionPlayer = false;
  engine::Ref<engine::SceneNode> Player;  // carries a character capsule
  std::string NombreDelNivel;
  float PosicionX = 0.0f;
  float PosicionY = 0.0f;
  float PosicionZ = 0.0f;
  float RotacionY = 0.0f;  // degrees

  void OnCreate() override;

  // Callers pass the active scene's name just before they start a scene change.
  void ActualizarNivel(std::string Nombre);

  static void Describe(engine::ClassBuilder<SceneTracker>& c);
};
