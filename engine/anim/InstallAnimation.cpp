/*
 * Registers the animation components by name and makes sure the engine has an AnimationSystem.
 */
#include "engine/anim/InstallAnimation.h"

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SpeedToParameter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"

namespace engine {

void InstallAnimation(Engine& engine) {
  // The static runs the registration once per process; the system check below runs per engine, so
  // a repeated install adds no second one.
  static const bool registered =
      ClassRegistry::Global().Register<AnimationController>("AnimationController") &&
      ClassRegistry::Global().Register<SpeedToParameter>("SpeedToParameter");
  (void)registered;
  if (!engine.FindSystem<AnimationSystem>()) engine.AddSystem(std::make_unique<AnimationSystem>());
}

}  // namespace engine
