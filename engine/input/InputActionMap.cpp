/*
 * Keeps one map's actions in the order they were added and passes Enable(), Disable() and Update()
 * on to them in that order. Lookup by name is a linear search in which the first match wins, with
 * a throwing and a null-returning form.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/InputError.h"

namespace engine {

InputActionMap::InputActionMap(std::string name, std::string id, std::string source)
    : name_(std::move(name)), id_(std::move(id)), source_(std::move(source)) {}

// Actions live behind unique_ptr, so the returned reference stays valid while later actions are
// added. Names are not compared here; a second action of the same name would be hidden from
// FindAction().
InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
  actions_.push_back(std::move(action));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (action->Name() == name) return action.get();
  }
  return nullptr;
}

InputAction& InputActionMap::Action(std::string_view name) const {
  if (InputAction* action = FindAction(name)) return *action;
  throw InputError(source_ + ": action map \"" + name_ + "\" has no action \"" + std::string(name) +
                   "\"");
}

void InputActionMap::Enable() {
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (const auto& action : actions_) action->Disable();
}

bool InputActionMap::IsEnabled() const {
  return std::any_of(actions_.begin(), actions_.end(),
                     [](const auto& action) { return action->IsEnabled(); });
}

void InputActionMap::Update(const InputState& state, const BindingFilter& filter) {
  for (const auto& action : actions_) action->Update(state, filter);
}

}  // namespace engine
