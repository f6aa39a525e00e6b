// Installs the navigation module: registers NavSurface, NavObstacle and NavAgent for scene files
// and adds the NavigationSystem. Install physics first (the mesh is built from colliders).
#pragma once

namespace engine {

class Engine;

void InstallNavigation(Engine& engine);

}  // namespace engine
