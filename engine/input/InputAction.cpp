/*
 * Turns the current input state into one action's value and phase. Update() has Evaluate() read
 * the bindings through the filter, stores the result in value_, then hands its magnitude to
 * StepInteraction() or StepByType(), which move the phase through Report(). One-dimensional values
 * travel in x of the same glm::vec2 that two-dimensional ones use. Callbacks run inside these
 * calls and may disable the action, so stepping checks phase_ or the result of Report() before it
 * goes on.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kDefaultPressPoint = 0.5f;

// An absent or filtered-out control returns 0 before the processors run, so they cannot turn an
// unused control into a value.
float ReadControl(const BoundControl& bound, const InputState& state, const BindingFilter& filter) {
  if (!bound.control || !filter.Accepts(bound)) return 0.0f;
  return InputProcessor::ApplyAll(bound.processors, bound.control->Read(state));
}

// How far the parts playing `role` are pressed: the strongest of them.
float PartStrength(const InputBinding& binding, CompositeRole role, const InputState& state,
                   const BindingFilter& filter) {
  float strength = 0.0f;
  for (const auto& [partRole, bound] : binding.parts) {
    // The sign is dropped because the role gives the direction: parts reading 0.3 and -0.8 for one
    // role give 0.8.
    if (partRole == role)
      strength = std::max(strength, std::abs(ReadControl(bound, state, filter)));
  }
  return strength;
}

float Axis1D(const InputBinding& binding, const InputState& state, const BindingFilter& filter) {
  const float negative = PartStrength(binding, CompositeRole::Negative, state, filter);
  const float positive = PartStrength(binding, CompositeRole::Positive, state, filter);
  // Rest is the point of the range nearest 0: 0 for -2..2, but 2 for 2..6. Neither side or both
  // sides pressed gives rest; otherwise the value moves from rest toward one end, so 2..6 with
  // positive at 0.5 gives 2 + (6 - 2) * 0.5 = 4. std::clamp needs minValue <= maxValue.
  const float rest = std::clamp(0.0f, binding.minValue, binding.maxValue);
  if ((negative > 0.0f) == (positive > 0.0f)) return rest;
  if (negative > 0.0f) return rest + (binding.minValue - rest) * negative;
  return rest + (binding.maxValue - rest) * positive;
}

glm::vec2 Vector2D(const InputBinding& binding, const InputState& state,
                   const BindingFilter& filter) {
  auto strength = [&](CompositeRole role) { return PartStrength(binding, role, state, filter); };
  const glm::vec2 value(strength(CompositeRole::Right) - strength(CompositeRole::Left),
                        strength(CompositeRole::Up) - strength(CompositeRole::Down));
  // Up and Right at 1 give (1, 1), length 1.41, cut to about (0.71, 0.71) so that diagonals are no
  // stronger; (0.5, 0.5) stays as it is.
  const float length = glm::length(value);
  return length > 1.0f ? value / length : value;
}

glm::vec2 Process(const std::vector<InputProcessor>& processors, glm::vec2 value) {
  return {InputProcessor::ApplyAll(processors, value.x),
          InputProcessor::ApplyAll(processors, value.y)};
}

}  // namespace

bool BindingFilter::Accepts(const BoundControl& bound) const {
  if (group && std::find(bound.groups.begin(), bound.groups.end(), *group) == bound.groups.end()) {
    return false;
  }
  if (devices && bound.control &&
      std::find(devices->begin(), devices->end(), bound.control->Device()) == devices->end()) {
    return false;
  }
  return true;
}

InputAction::InputAction(std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, std::vector<InputProcessor> processors,
                         std::optional<PressInteraction> interaction)
    : name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      processors_(std::move(processors)),
      interaction_(interaction) {}

void InputAction::AddBinding(InputBinding binding, std::optional<PressInteraction> interaction) {
  // The first interaction found stays, and it governs the whole action, not just the binding it
  // came with.
  if (!interaction_ && interaction) interaction_ = interaction;
  twoDimensional_ = twoDimensional_ || binding.kind == InputBinding::Kind::Vector2D;
  bindings_.push_back(std::move(binding));
}

void InputAction::Enable() {
  // A repeated call must not clear a press in progress. After a real enable the value starts at 0,
  // so a control already held is seen as leaving 0 at the next Update().
  if (phase_ != InputActionPhase::Disabled) return;
  phase_ = InputActionPhase::Waiting;
  value_ = glm::vec2(0.0f);
  pressed_ = false;
}

void InputAction::Disable() {
  if (phase_ == InputActionPhase::Disabled) return;
  const bool inProgress =
      phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  value_ = glm::vec2(0.0f);
  pressed_ = false;
  phase_ = InputActionPhase::Disabled;
  if (inProgress) {
    // Reported with the action already disabled, so a listener sees the final state.
    const auto listeners = listeners_;
    // Report() is not used here: it would set the phase to Waiting, which counts as enabled.
    for (const Listener& listener : listeners) {
      if (listener.phase == InputActionPhase::Canceled) {
        listener.callback({*this, InputActionPhase::Canceled});
      }
    }
  }
}

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
  return value_;
}

template <>
float InputAction::ReadValue<float>() const {
  return twoDimensional_ ? glm::length(value_) : value_.x;
}

template <>
bool InputAction::ReadValue<bool>() const {
  return Magnitude(value_) >= PressPoint();
}

InputAction::ListenerId InputAction::AddListener(InputActionPhase phase, Callback callback) {
  const ListenerId id = nextListenerId_++;
  listeners_.push_back({id, phase, std::move(callback)});
  return id;
}

void InputAction::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// y is ignored for a one-dimensional action, since Process() runs the processors on it too and may
// leave it non-zero.
float InputAction::Magnitude(glm::vec2 value) const {
  return twoDimensional_ ? glm::length(value) : std::abs(value.x);
}

float InputAction::PressPoint() const {
  return interaction_ ? interaction_->pressPoint : kDefaultPressPoint;
}

glm::vec2 InputAction::Evaluate(const InputState& state, const BindingFilter& filter) const {
  glm::vec2 best(0.0f);
  for (const InputBinding& binding : bindings_) {
    glm::vec2 value(0.0f);
    switch (binding.kind) {
      case InputBinding::Kind::Single:
        value.x = ReadControl(binding.single, state, filter);
        break;
      case InputBinding::Kind::Axis1D:
        value.x = Axis1D(binding, state, filter);
        break;
      case InputBinding::Kind::Vector2D:
        value = Vector2D(binding, state, filter);
        break;
    }
    value = Process(binding.processors, value);
    // Strictly greater, so on a tie the earlier binding wins; 0.4 against -0.9 gives -0.9.
    if (Magnitude(value) > Magnitude(best)) best = value;
  }
  return Process(processors_, best);
}

void InputAction::Update(const InputState& state, const BindingFilter& filter) {
  if (phase_ == InputActionPhase::Disabled) return;
  const glm::vec2 value = Evaluate(state, filter);
  // Compared before value_ is overwritten; value_ is then stored before any report, so callbacks
  // read the new value.
  const bool changed = value != value_;
  value_ = value;
  if (interaction_) {
    StepInteraction(Magnitude(value));
  } else {
    StepByType(Magnitude(value), changed);
  }
}

void InputAction::StepInteraction(float magnitude) {
  using Behavior = PressInteraction::Behavior;
  const Behavior behavior = interaction_->behavior;
  if (!pressed_ && magnitude >= interaction_->pressPoint) {
    pressed_ = true;
    if (!Report(InputActionPhase::Started)) return;
    if (behavior != Behavior::ReleaseOnly) Report(InputActionPhase::Performed);
  } else if (pressed_ && magnitude < interaction_->ReleasePoint()) {
    pressed_ = false;
    if (behavior == Behavior::PressOnly) {
      Report(InputActionPhase::Canceled);
    } else {
      Report(InputActionPhase::Performed);
    }
    // A Performed report on release leaves the phase at Performed. Resetting it keeps a later
    // Disable() from sending Canceled for a finished press; the check avoids re-enabling an action
    // that a listener disabled.
    if (phase_ != InputActionPhase::Disabled) phase_ = InputActionPhase::Waiting;
  }
}

void InputAction::StepByType(float magnitude, bool changed) {
  const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  switch (type_) {
    case InputActionType::PassThrough:
      if (changed) Report(InputActionPhase::Performed);
      return;
    case InputActionType::Value:
      if (!active && magnitude > 0.0f) {
        if (Report(InputActionPhase::Started)) Report(InputActionPhase::Performed);
      } else if (active && magnitude == 0.0f) {
        Report(InputActionPhase::Canceled);
      } else if (active && changed) {
        Report(InputActionPhase::Performed);
      }
      return;
    case InputActionType::Button:
      if (!active && magnitude > 0.0f && !Report(InputActionPhase::Started)) return;
      // Requiring Started gives one Performed per press: after it, falling to 0.3 and rising to
      // 0.8 reports nothing until the value has been back at 0. A jump from 0 to 0.7 reports
      // Started and Performed in the same update, so phase_ is read again here.
      if (phase_ == InputActionPhase::Started && magnitude >= PressPoint()) {
        Report(InputActionPhase::Performed);
      } else if ((phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) &&
                 magnitude == 0.0f) {
        Report(InputActionPhase::Canceled);
      }
      return;
  }
}

bool InputAction::Report(InputActionPhase phase) {
  // During a Canceled report the phase already reads Waiting, so a listener that calls Disable()
  // causes no second Canceled.
  phase_ = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
  const auto listeners = listeners_;  // listeners may change the list
  for (const Listener& listener : listeners) {
    if (listener.phase != phase) continue;
    listener.callback({*this, phase});
    if (phase_ == InputActionPhase::Disabled) return false;
  }
  return true;
}

}  // namespace engine
