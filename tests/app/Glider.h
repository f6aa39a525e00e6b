// A small test flying machine: turns at TurnSpeed with A/D and flies forward at Speed with W,
// keeping its height, and shows its Prompt while it is within 1 unit (flat) of its Target.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace app::testing {

class Glider : public engine::GameScript {
 public:
  float Speed = 5.0f;
  float TurnSpeed = 100.0f;  // degrees per second
  engine::Ref<engine::SceneNode> Target;
  engine::Ref<engine::SceneNode> Prompt;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<Glider>& c);
};

}  // namespace app::testing
