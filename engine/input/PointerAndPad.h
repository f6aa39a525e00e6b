#pragma once

// Mouse buttons and game-pad controls as the input state names them. Pad sticks read −1..1 with
// + right and + up (the platform flips the device's y); triggers read 0..1.

#include <optional>
#include <string_view>

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };

enum class GamepadAxis {
  LeftStickX,
  LeftStickY,
  RightStickX,
  RightStickY,
  LeftTrigger,
  RightTrigger,
  Count
};

// South/East/West/North are the four face buttons by position (south is the bottom one).
enum class GamepadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Names as the input configuration writes them: "Left", "LeftStickX", "South", ...
std::optional<MouseButton> MouseButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

}  // namespace engine
