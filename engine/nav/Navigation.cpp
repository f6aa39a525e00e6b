/*
 * Registers the navigation components and gives the engine a NavigationSystem unless it already
 * has one.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void InstallNavigation(Engine& engine) {
  // The registry is global, so the flag is shared by all engines: a second one gets its own system
  // without registering the classes again.
  static bool registered = false;
  if (!registered) {
    registered = true;
    ClassRegistry::Global().Register<NavSurface>("NavSurface");
    ClassRegistry::Global().Register<NavObstacle>("NavObstacle");
    ClassRegistry::Global().Register<NavAgent>("NavAgent");
  }
  if (!engine.FindSystem<NavigationSystem>())
    engine.AddSystem(std::make_unique<NavigationSystem>());
}

}  // namespace engine
