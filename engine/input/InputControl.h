#pragma once

// One control of a device named by a binding path, read from an InputState as a float:
//
//   <Keyboard>/w, /space, /enter, /leftArrow, /leftShift, /leftCtrl, /f1, /1 ...   0 or 1
//   <Mouse>/leftButton, /rightButton, /middleButton                               0 or 1
//   <Mouse>/delta/x, /delta/y (pixels this frame, + right, + up), /scroll/y
//   <Gamepad>/leftStick/x, /leftStick/y, /rightStick/x, /rightStick/y             −1..1
//   <Gamepad>/leftTrigger, /rightTrigger                                          0..1
//   <Gamepad>/buttonSouth, /buttonEast, /buttonWest, /buttonNorth, /leftShoulder,
//            /rightShoulder, /start, /select, /leftStickPress, /rightStickPress,
//            /dpad/up, /dpad/down, /dpad/left, /dpad/right                        0 or 1
//
// Paths are matched without regard to case. Stick axes read zero inside a dead zone of 0.125 and
// are rescaled to reach 1 at full tilt, so a resting stick does not keep an action started.

#include <optional>
#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

enum class InputDevice { Keyboard, Mouse, Gamepad };

class InputControl {
 public:
  // nullopt when the path names no control listed above.
  static std::optional<InputControl> Parse(std::string_view path);

  InputDevice Device() const { return device_; }
  float Read(const InputState& state) const;

 private:
  enum class Kind { Key, MouseButton, MouseMotionX, MouseMotionY, MouseWheel, PadButton, PadAxis };
  InputControl(InputDevice device, Kind kind, int index)
      : device_(device), kind_(kind), index_(index) {}
  static std::optional<InputControl> ParseKeyboard(std::string_view control);
  static std::optional<InputControl> ParseMouse(std::string_view control);
  static std::optional<InputControl> ParseGamepad(std::string_view control);

  InputDevice device_;
  Kind kind_;
  int index_;
};

}  // namespace engine
