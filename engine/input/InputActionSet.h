#pragma once

// A set of input actions read from JSON: named action maps, each with actions and the bindings
// that feed them, in this shape (unknown fields are ignored; comments are allowed):
//
//   {"name": "carInputs", "controlSchemes": [],
//    "maps": [{"name": "carAction", "id": "...",
//      "actions": [{"name": "moveH", "type": "Value" | "Button" | "PassThrough", "id": "...",
//                   "expectedControlType": "", "processors": "", "interactions": ""}],
//      "bindings": [
//        {"name": "horizontal", "path": "1DAxis", "action": "moveH", "isComposite": true,
//         "processors": "Clamp(min=-2,max=2)", "interactions": "Press"},
//        {"name": "negative", "path": "<Keyboard>/a", "action": "moveH",
//         "isPartOfComposite": true, "groups": "Keyboard"},
//        {"path": "<Gamepad>/leftStick/x", "action": "moveH"}]}]}
//
// Paths: InputControl. Composites and their parts: InputBinding. Processors: InputProcessor.
// Interactions: PressInteraction. Phases and values: InputAction.
//
// Errors throw InputError naming the file and the map, action or binding at fault: malformed
// JSON, a missing "maps", "actions", "name" or "type", an unknown type, a repeated action, a
// binding to an action the map does not have, an unknown path, composite, part, processor or
// interaction, and a part with no composite before it. Looking up a map or action that is not
// there with Map() / Action() throws the same way; the Find functions return nullptr instead.
//
// Everything starts disabled. Once per frame, after the input state has its events, call
// Update(state): enabled actions read their bindings and report their phases.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

class InputActionSet {
 public:
  // source names the file in error messages.
  static InputActionSet FromJson(std::string_view text, std::string_view source);
  static InputActionSet FromFile(const std::filesystem::path& file);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& ControlSchemes() const { return controlSchemes_; }

  const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
  InputActionMap* FindMap(std::string_view name) const;
  InputActionMap& Map(std::string_view name) const;
  // "map/action", or an action name looked up in every map in order.
  InputAction* FindAction(std::string_view name) const;
  InputAction& Action(std::string_view name) const;
  // Every action of every map, in file order.
  std::vector<InputAction*> Actions() const;
  bool Contains(const InputAction& action) const;

  void Enable();
  void Disable();
  bool IsEnabled() const;  // any action enabled

  // Restrict the bindings used: to those listing a group (the binding mask), to devices.
  // nullopt lifts the restriction.
  void SetBindingMask(std::optional<std::string> group) { filter_.group = std::move(group); }
  const std::optional<std::string>& BindingMask() const { return filter_.group; }
  void SetDevices(std::optional<std::vector<InputDevice>> devices) {
    filter_.devices = std::move(devices);
  }
  const std::optional<std::vector<InputDevice>>& Devices() const { return filter_.devices; }

  void Update(const InputState& state);

 private:
  std::string name_;
  std::string source_;
  std::vector<std::string> controlSchemes_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  BindingFilter filter_;
};

}  // namespace engine
