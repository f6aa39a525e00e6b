// InputSystem puts the device state into the engine's frame. The platform calls PrepareFrame,
// then feeds the frame's events into State(); the engine's BeginFrame phase then updates every
// live input-action set and runs the scene-authored key and action bindings. Bindings use no
// game time, so they work at time scale 0 (the pause key). While a panel with an InputBlocker is
// shown, a frame's input reaches only the key bindings marked WhileBlocked and is then dropped
// (InputBlocker.h).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/InputState.h"

namespace engine {

class Engine;
class InputActionSet;
class KeyBinding;
class ActionBinding;
class InputBlocker;

class InputSystem final : public EngineSystem {
 public:
  explicit InputSystem(InputAxesConfig axes);
  int Order() const override { return -100; }

  InputState& State() { return state_; }
  const InputState& State() const { return state_; }

  // Before the frame's events: last frame's "went down / up" become held / released.
  void PrepareFrame(float unscaledSeconds) { state_.BeginFrame(unscaledSeconds); }
  void BeginFrame() override;

  // Sets that scripts own and want updated every frame (the car's inputs, say).
  void Track(InputActionSet& set);
  void Untrack(InputActionSet& set);

  // True while a panel carrying an InputBlocker is live.
  bool Blocked() const;

 private:
  friend class KeyBinding;
  friend class ActionBinding;
  friend class InputBlocker;
  void PollKeyBindings(bool onlyWhileBlocked);
  InputState state_;
  std::vector<InputActionSet*> sets_;
  std::vector<Ref<KeyBinding>> keyBindings_;
  std::vector<Ref<ActionBinding>> actionBindings_;
  std::vector<Ref<InputBlocker>> blockers_;
};

// Registers the input components and installs the system with the axes of axesFile; an empty
// path installs no axes. Throws InputError, naming the file, when it is missing or bad.
InputSystem& InstallInput(Engine& engine, const std::filesystem::path& axesFile);

}  // namespace engine
