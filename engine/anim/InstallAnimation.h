// InstallAnimation registers AnimationController for scene files and adds the AnimationSystem
// that updates controllers each frame. Install it before loading a scene.
#pragma once

namespace engine {

class Engine;

void InstallAnimation(Engine& engine);

}  // namespace engine
