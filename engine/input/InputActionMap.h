#pragma once

// A named group of input actions ("carAction") of an InputActionSet, enabled and disabled
// together.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
 public:
  // source names the file the map came from, for error messages.
  InputActionMap(std::string name, std::string id, std::string source);

  const std::string& Name() const { return name_; }
  const std::string& Id() const { return id_; }

  InputAction& AddAction(std::unique_ptr<InputAction> action);
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
  InputAction* FindAction(std::string_view name) const;
  // Throws InputError naming the file, the map and the action when there is no such action.
  InputAction& Action(std::string_view name) const;

  void Enable();
  void Disable();
  // True while any of its actions is enabled.
  bool IsEnabled() const;

  void Update(const InputState& state, const BindingFilter& filter);

 private:
  std::string name_;
  std::string id_;
  std::string source_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
