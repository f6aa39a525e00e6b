/*
 * Steps the attached controllers in list order through refs that can go empty, so a controller may
 * vanish without breaking the walk.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationController.h"

namespace engine {

void AnimationSystem::Animate(double seconds) {
  // Events may create or destroy controllers: walk a copy.
  auto controllers = controllers_;
  // A controller added during the walk waits for the next Animate.
  for (const Ref<AnimationController>& ref : controllers)
    if (AnimationController* controller = ref.Get(); controller && controller->IsLive())
      controller->Update(static_cast<float>(seconds));
}

void AnimationSystem::Add(AnimationController& controller) {
  controllers_.push_back(&controller);
}

void AnimationSystem::Remove(AnimationController& controller) {
  // Refs already empty are dropped in the same pass.
  std::erase_if(controllers_, [&controller](const Ref<AnimationController>& ref) {
    return !ref || ref.Get() == &controller;
  });
}

}  // namespace engine
