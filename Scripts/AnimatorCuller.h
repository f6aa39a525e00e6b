// AnimatorCuller switches off the animation controllers of characters far from the player and
// back on when the player comes near, checking twice a second. It manages the controllers on
// active nodes when the scene begins; controllers created later, or on nodes inactive then, are
// left alone.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class AnimatorCuller : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> player;
  float cullRadius = 10.0f;
  std::vector<engine::Ref<engine::AnimationController>> animators;

  void OnBegin() override;
  void Cull();

  static void Describe(engine::ClassBuilder<AnimatorCuller>& c);

 private:
  float sqrRadius = 0.0f;
};
