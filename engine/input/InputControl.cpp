/*
 * Resolves a "<Device>/control" path once, then reads that control from an InputState as often as
 * needed. Parse picks the device and hands the rest to that device's parser, which searches its
 * own names and returns nullopt when nothing matches. The result is a kind plus an integer that
 * Read casts back to the enum belonging to that kind, so the two must be set as a pair.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

// Has to stay below 1, since StickValue divides by 1 minus this.
constexpr float kStickDeadZone = 0.125f;

// The size test must come first: std::equal is given no end for b and would read past a shorter
// one. The casts are needed because tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

template <typename Value, std::size_t N>
std::optional<Value> Find(const std::pair<std::string_view, Value> (&table)[N],
                          std::string_view name) {
  for (const auto& [entry, value] : table) {
    if (SameText(entry, name)) return value;
  }
  return std::nullopt;
}

// Subtracting the dead zone before scaling lets the value grow from 0 instead of jumping at the
// edge: 0.5625 gives 0.4375 / 0.875 = 0.5, and −0.5625 gives −0.5.
float StickValue(float raw) {
  const float magnitude = std::abs(raw);
  if (magnitude <= kStickDeadZone) return 0.0f;
  return std::copysign(std::min(1.0f, (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone)), raw);
}

}  // namespace

// For "<Mouse>/delta/x" the ">/" is found at 6, so the device is "Mouse" and the control is
// "delta/x". Only the first ">/" splits, so a control may contain slashes of its own.
std::optional<InputControl> InputControl::Parse(std::string_view path) {
  if (path.empty() || path.front() != '<') return std::nullopt;
  const std::size_t close = path.find(">/");
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view device = path.substr(1, close - 1);
  const std::string_view control = path.substr(close + 2);
  if (SameText(device, "Keyboard")) return ParseKeyboard(control);
  if (SameText(device, "Mouse")) return ParseMouse(control);
  if (SameText(device, "Gamepad")) return ParseGamepad(control);
  return std::nullopt;
}

std::optional<InputControl> InputControl::ParseKeyboard(std::string_view control) {
  static const std::pair<std::string_view, Key> kAliases[] = {
      {"leftCtrl", Key::LeftControl},
      {"rightCtrl", Key::RightControl},
      {"0", Key::Alpha0},
      {"1", Key::Alpha1},
      {"2", Key::Alpha2},
      {"3", Key::Alpha3},
      {"4", Key::Alpha4},
      {"5", Key::Alpha5},
      {"6", Key::Alpha6},
      {"7", Key::Alpha7},
      {"8", Key::Alpha8},
      {"9", Key::Alpha9},
  };
  // Aliases are tried first and win over a key name with the same spelling.
  std::optional<Key> key = Find(kAliases, control);
  // Walks the enum by number, so it relies on the keys running without gaps from 0 up to
  // Key::Count. The !key test skips the walk after an alias hit and stops it at the first match.
  for (std::size_t i = 0; !key && i < static_cast<std::size_t>(Key::Count); ++i) {
    if (SameText(KeyName(static_cast<Key>(i)), control)) key = static_cast<Key>(i);
  }
  if (!key) return std::nullopt;
  return InputControl(InputDevice::Keyboard, Kind::Key, static_cast<int>(*key));
}

std::optional<InputControl> InputControl::ParseMouse(std::string_view control) {
  // Motion and wheel kinds ignore the index, so theirs is just 0.
  static const std::pair<std::string_view, std::pair<Kind, int>> kControls[] = {
      {"leftButton", {Kind::MouseButton, static_cast<int>(MouseButton::Left)}},
      {"rightButton", {Kind::MouseButton, static_cast<int>(MouseButton::Right)}},
      {"middleButton", {Kind::MouseButton, static_cast<int>(MouseButton::Middle)}},
      {"delta/x", {Kind::MouseMotionX, 0}},
      {"delta/y", {Kind::MouseMotionY, 0}},
      {"scroll/y", {Kind::MouseWheel, 0}},
  };
  const auto found = Find(kControls, control);
  if (!found) return std::nullopt;
  return InputControl(InputDevice::Mouse, found->first, found->second);
}

std::optional<InputControl> InputControl::ParseGamepad(std::string_view control) {
  static const std::pair<std::string_view, GamepadAxis> kAxes[] = {
      {"leftStick/x", GamepadAxis::LeftStickX},   {"leftStick/y", GamepadAxis::LeftStickY},
      {"rightStick/x", GamepadAxis::RightStickX}, {"rightStick/y", GamepadAxis::RightStickY},
      {"leftTrigger", GamepadAxis::LeftTrigger},  {"rightTrigger", GamepadAxis::RightTrigger},
  };
  static const std::pair<std::string_view, GamepadButton> kButtons[] = {
      {"buttonSouth", GamepadButton::South},
      {"buttonEast", GamepadButton::East},
      {"buttonWest", GamepadButton::West},
      {"buttonNorth", GamepadButton::North},
      {"leftShoulder", GamepadButton::LeftShoulder},
      {"rightShoulder", GamepadButton::RightShoulder},
      {"start", GamepadButton::Start},
      {"select", GamepadButton::Select},
      {"leftStickPress", GamepadButton::LeftStickPress},
      {"rightStickPress", GamepadButton::RightStickPress},
      {"dpad/up", GamepadButton::DpadUp},
      {"dpad/down", GamepadButton::DpadDown},
      {"dpad/left", GamepadButton::DpadLeft},
      {"dpad/right", GamepadButton::DpadRight},
  };
  // Names are compared whole, so "leftStickPress" cannot be taken for a stick axis, and the order
  // of the two searches does not affect the result.
  if (const auto axis = Find(kAxes, control)) {
    return InputControl(InputDevice::Gamepad, Kind::PadAxis, static_cast<int>(*axis));
  }
  if (const auto button = Find(kButtons, control)) {
    return InputControl(InputDevice::Gamepad, Kind::PadButton, static_cast<int>(*button));
  }
  return std::nullopt;
}

float InputControl::Read(const InputState& state) const {
  switch (kind_) {
    case Kind::Key:
      return state.GetKey(static_cast<Key>(index_)) ? 1.0f : 0.0f;
    case Kind::MouseButton:
      return state.GetMouseButton(static_cast<MouseButton>(index_)) ? 1.0f : 0.0f;
    // Motion and wheel are passed on as they are and may go well beyond ±1.
    case Kind::MouseMotionX:
      return state.MouseMotion().x;
    case Kind::MouseMotionY:
      return state.MouseMotion().y;
    case Kind::MouseWheel:
      return state.MouseWheel();
    case Kind::PadButton:
      return state.GetGamepadButton(static_cast<GamepadButton>(index_)) ? 1.0f : 0.0f;
    case Kind::PadAxis: {
      const auto axis = static_cast<GamepadAxis>(index_);
      const float raw = state.GamepadAxisValue(axis);
      // Triggers skip the stick dead zone, so even a light pull registers; a negative raw value
      // reads as 0.
      const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
      return trigger ? std::clamp(raw, 0.0f, 1.0f) : StickValue(raw);
    }
  }
  // Reached only if kind_ holds none of the listed kinds.
  return 0.0f;
}

}  // namespace engine
