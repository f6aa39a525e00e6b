// AutoManagerNivel5Script sends one traffic car across the bus's road in "Nivel5" as the scene
// is created: a random one of Autos, at posicion and rotacion, on the spawner's route unless the
// car model brings its own.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AutoManagerNivel5Script : public engine::GameScript {
 public:
  std::vector<engine::TemplateRef> Autos;
  std::vector<engine::Ref<engine::SceneNode>> waypoints;
  engine::Vec3 posicion{39.865f, -0.0769518f, 28.34f};
  engine::Quat rotacion = engine::FromEuler({0.0f, -90.0f, 0.0f});

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<AutoManagerNivel5Script>& c);
};
