#pragma once

// One action of an input-action set ("moveH", "jump"): a value built from its bindings each
// update, and phases that listeners can follow.
//
// Value: every binding is read (see InputBinding); the one with the largest magnitude wins, then
// the action's processors apply. ReadValue<float>() gives it (the length for a 2D action),
// ReadValue<glm::vec2>() the vector, ReadValue<bool>() whether its magnitude reaches the press
// point (0.5, or the interaction's).
//
// Phases, moved on by Update() and reported to listeners as they happen:
//   Value        Started then Performed when the value leaves 0, Performed on every later change,
//                Canceled when it returns to 0.
//   Button       Started when the value leaves 0, Performed when it reaches the press point (once
//                per press), Canceled when it returns to 0.
//   PassThrough  Performed on every change of the value, 0 included; never Started or Canceled.
//   With a Press interaction (on the action, else on its first binding that has one) the
//   interaction decides the phases instead, for any type (see PressInteraction).
// After a cancel the phase reads Waiting. Disabling an action that is Started or Performed
// reports Canceled at once; a disabled action reads 0 and ignores updates. Listeners may add or
// remove listeners and enable or disable actions while being called.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputBinding.h"
#include "engine/input/PressInteraction.h"

namespace engine {

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Which bound controls an update uses: with a group, only those listing it; with devices, only
// those of a listed device.
struct BindingFilter {
  std::optional<std::string> group;
  std::optional<std::vector<InputDevice>> devices;
  bool Accepts(const BoundControl& control) const;
};

class InputAction;

struct InputActionContext {
  const InputAction& action;
  InputActionPhase phase;  // the phase being reported
};

class InputAction {
 public:
  using Callback = std::function<void(const InputActionContext&)>;
  using ListenerId = std::uint64_t;

  InputAction(std::string name, std::string id, InputActionType type,
              std::string expectedControlType, std::vector<InputProcessor> processors,
              std::optional<PressInteraction> interaction);

  const std::string& Name() const { return name_; }
  const std::string& Id() const { return id_; }
  InputActionType Type() const { return type_; }
  const std::string& ExpectedControlType() const { return expectedControlType_; }

  // interaction: the binding's own, used when the action has none of its own.
  void AddBinding(InputBinding binding, std::optional<PressInteraction> interaction);
  const std::vector<InputBinding>& Bindings() const { return bindings_; }

  void Enable();
  void Disable();
  bool IsEnabled() const { return phase_ != InputActionPhase::Disabled; }
  InputActionPhase Phase() const { return phase_; }

  template <typename T>
  T ReadValue() const;

  // phase: Started, Performed or Canceled.
  ListenerId AddListener(InputActionPhase phase, Callback callback);
  void RemoveListener(ListenerId id);

  // Reads the bindings from state and reports phase changes; the owning set calls it per frame.
  void Update(const InputState& state, const BindingFilter& filter);

 private:
  glm::vec2 Evaluate(const InputState& state, const BindingFilter& filter) const;
  float Magnitude(glm::vec2 value) const;
  float PressPoint() const;
  void StepInteraction(float magnitude);
  void StepByType(float magnitude, bool changed);
  // Reports phase and returns false when a listener disabled the action meanwhile.
  bool Report(InputActionPhase phase);

  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::vector<InputProcessor> processors_;
  std::optional<PressInteraction> interaction_;
  std::vector<InputBinding> bindings_;
  bool twoDimensional_ = false;

  InputActionPhase phase_ = InputActionPhase::Disabled;
  glm::vec2 value_{0.0f};
  bool pressed_ = false;  // interaction state: past the press point

  struct Listener {
    ListenerId id;
    InputActionPhase phase;
    Callback callback;
  };
  std::vector<Listener> listeners_;
  ListenerId nextListenerId_ = 1;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
bool InputAction::ReadValue<bool>() const;
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;

}  // namespace engine
