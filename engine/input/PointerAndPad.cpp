/*
 * Turns configuration names into mouse and pad enumerators by finding the name in a table and
 * casting its position to the enum.
 */
#include "engine/input/PointerAndPad.h"

#include <array>

namespace engine {
namespace {

// Compares exact case and gives nullopt when nothing matches. The index is the enumerator: "West"
// sits at 2 in the button table, so it yields GamepadButton::West.
template <typename Enum, std::size_t N>
std::optional<Enum> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// Each name table must keep its enum's order. Count fixes the size, so an extra name fails to
// compile, but a forgotten one leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(MouseButton::Count)> kMouseButtons =
    {"Left", "Right", "Middle"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)> kGamepadAxes =
    {"LeftStickX", "LeftStickY", "RightStickX", "RightStickY", "LeftTrigger", "RightTrigger"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)>
    kGamepadButtons = {"South",         "East",     "West",     "North",          "LeftShoulder",
                       "RightShoulder", "Start",    "Select",   "LeftStickPress", "RightStickPress",
                       "DpadUp",        "DpadDown", "DpadLeft", "DpadRight"};

}  // namespace

std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
  return Lookup<MouseButton>(kMouseButtons, name);
}
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  return Lookup<GamepadAxis>(kGamepadAxes, name);
}
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  return Lookup<GamepadButton>(kGamepadButtons, name);
}

}  // namespace engine
