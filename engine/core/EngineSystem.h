// EngineSystem is a module's part of the frame (input, physics, animation, audio, rendering).
// Systems run in ascending Order() within each phase; see Engine.h for the phases.
#pragma once

namespace engine {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }

  virtual void Installed(Engine& engine) {}
  // Asked before each frame: true stops the game's scaled time for the frame (no fixed steps,
  // no scaled frame time), as for something that covers the game and must not let it run on.
  virtual bool HoldsTheGame() const { return false; }
  virtual void BeginFrame() {}
  virtual void FixedStep(double seconds) {}
  virtual void Animate(double seconds) {}
  virtual void Render() {}
  // Before the old scene's nodes are destroyed, and after the new scene's nodes exist.
  virtual void SceneUnloading() {}
  virtual void SceneLoaded() {}
};

}  // namespace engine
