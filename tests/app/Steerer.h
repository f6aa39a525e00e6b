// A small test hero: walks with W/A/S/D in its own axes on a capsule mover, turns only while the
// left mouse button drags (as a finger turns a third-person view: across turns the body, up and
// down tilts the child camera), and shows its Prompt while it
// stands within 1.3 units of its Target.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace app::testing {

class Steerer : public engine::GameScript {
 public:
  float Speed = 4.0f;
  float LookSpeed = 0.25f;  // degrees per pixel of drag
  float Pitch = 0.0f;       // of the child camera "Vista", degrees down
  engine::Ref<engine::SceneNode> Target;
  engine::Ref<engine::SceneNode> Prompt;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<Steerer>& c);
};

}  // namespace app::testing
