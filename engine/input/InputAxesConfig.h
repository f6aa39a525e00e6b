#pragma once

// The named axes and buttons of the input configuration (content/input/axes.json), e.g.
// "Horizontal", "Mouse X", "Jump". Each entry lists the sources that feed the name:
//
//   {"axes": [
//     {"name": "Horizontal",
//      "negativeKeys": ["A", "LeftArrow"], "positiveKeys": ["D", "RightArrow"],
//      "gamepadAxis": "LeftStickX", "deadZone": 0.2,
//      "sensitivity": 3, "gravity": 3, "snap": true},
//     {"name": "Mouse X", "pointer": "MotionX", "pointerScale": 0.1,
//      "gamepadAxis": "RightStickX"},
//     {"name": "Fire1", "mouseButtons": ["Left"], "gamepadAxis": "RightTrigger"},
//     {"name": "Jump", "positiveKeys": ["Space"], "gamepadButtons": ["South"]}]}
//
// Digital sources (keys, mouse buttons, pad buttons) give −1, 0 or +1. With "sensitivity" > 0
// that value ramps: towards the pressed side at sensitivity units per second, back to 0 at
// "gravity" units per second, jumping to 0 first on reversal when "snap" is true. Without it the
// value changes at once. "pointer" is "MotionX", "MotionY" (pixels since the last frame, + right,
// + up) or "Wheel", times "pointerScale" (default 1). "gamepadAxis" reads the pad, zeroed inside
// "deadZone" (default 0.19) and rescaled to reach 1 at full tilt, times "gamepadScale"
// (default 1). Keys and names are those of Key.h and PointerAndPad.h. JSON comments are allowed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerAndPad.h"

namespace engine {

enum class PointerSource { MotionX, MotionY, Wheel };

struct InputAxis {
  std::string name;
  std::vector<Key> negativeKeys;
  std::vector<Key> positiveKeys;
  std::vector<MouseButton> mouseButtons;
  std::vector<GamepadButton> gamepadButtons;
  std::optional<PointerSource> pointer;
  float pointerScale = 1.0f;
  std::optional<GamepadAxis> gamepadAxis;
  float gamepadScale = 1.0f;
  float deadZone = 0.19f;
  float sensitivity = 0.0f;  // 0: no ramp
  float gravity = 0.0f;
  bool snap = false;

  // One step of the ramp of a digital value: from value toward target (−1, 0 or +1) over the
  // given seconds, by the rule above. Without a ramp (sensitivity 0) the target at once.
  float RampStep(float value, float target, float seconds) const;
};

class InputAxesConfig {
 public:
  InputAxesConfig() = default;
  // Throw InputError naming the source (file name), the axis and the bad field.
  static InputAxesConfig FromJson(std::string_view text, std::string_view source);
  static InputAxesConfig FromFile(const std::filesystem::path& file);

  const InputAxis* Find(std::string_view name) const;
  const std::vector<InputAxis>& Axes() const { return axes_; }

 private:
  std::vector<InputAxis> axes_;
};

}  // namespace engine
