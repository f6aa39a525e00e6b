#pragma once

// What the player is pressing, pointing at and touching, frame by frame. The platform feeds it
// events; scripts query it.
//
// Frame protocol: once per frame, before that frame's events, call BeginFrame(frame seconds).
// It turns last frame's "went down"/"went up" into plain held/released, forgets last frame's
// pointer motion and wheel, and moves touches on (Began/Moved -> Stationary, Ended/Canceled ->
// removed). Events then arrive; queries during the frame see them at once.
//
// Coordinates: pixels from the bottom-left corner of the window, y up (the platform converts).
//
// Mouse and touch: a finger that comes down while there is no primary touch becomes it; it moves
// the mouse position and holds the left mouse button, so a tap reads as a click (down then up).
// It does not feed pointer motion ("Mouse X"/"Mouse Y"), so a finger on the on-screen joystick
// does not turn a camera. Touches are listed in the order they began. A touch that ends in the
// frame it began still shows Began in that frame and Ended in the next.
//
// Named axes and buttons come from an InputAxesConfig (see there for the sources and the ramp).
// GetAxis gives the value of the source with the largest magnitude; GetAxisRaw the same without
// the ramp. A named button is held while any of its positive keys, mouse buttons or pad buttons
// is held or its pad axis is past half way; it goes down when a source goes down while it was
// not held at the start of the frame, and up when a source goes up and nothing holds it any more.
// An unknown name is logged once and reads 0 / false.
//
// Losing focus releases every key and button (they read "went up" this frame), zeroes the pad and
// cancels touches, so nothing stays stuck down.
//
// Device in use: the device of the player's latest deliberate input, so texts can name its
// controls. A key or mouse button going down, or the mouse moving, means keyboard; a pad button
// going down or a stick pushed past half way means pad; a finger coming down means touch screen
// (its stand-in mouse press does not count as the mouse). Until anything arrives it is the
// device the platform starts on: keyboard, or touch screen on a device whose only input is one.

#include <array>
#include <bitset>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAxesConfig.h"
#include "engine/input/Key.h"
#include "engine/input/PointerAndPad.h"
#include "engine/input/Touch.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

enum class ControlDevice { Keyboard, Gamepad, Touch };
// "Keyboard", "Gamepad" or "Touch": the names binding groups use.
const char* DeviceName(ControlDevice device);

class InputState {
 public:
  InputState() = default;
  explicit InputState(InputAxesConfig axes);
  // Replaces the named axes; ramps restart from 0.
  void SetAxes(InputAxesConfig axes);

  // --- Frame ----------------------------------------------------------------------------------
  void BeginFrame(float deltaSeconds);

  // --- Events (from the platform) -------------------------------------------------------------
  void OnKeyDown(Key key);  // a repeat of a held key is ignored
  void OnKeyUp(Key key);
  void OnMouseButtonDown(MouseButton button);
  void OnMouseButtonUp(MouseButton button);
  // position: where the pointer now is; motion: how far it moved (with the cursor locked the
  // position stays put and only motion changes).
  void OnMouseMoved(glm::vec2 position, glm::vec2 motion);
  void OnMouseWheel(float amount);  // + away from the user
  void OnTouchBegan(int id, glm::vec2 position);
  void OnTouchMoved(int id, glm::vec2 position);
  void OnTouchEnded(int id, glm::vec2 position);
  void OnTouchCanceled(int id);
  void OnGamepadAxis(GamepadAxis axis, float value);
  void OnGamepadButtonDown(GamepadButton button);
  void OnGamepadButtonUp(GamepadButton button);
  // Releases the pad's buttons and centres its axes, as if the player let go.
  void OnGamepadDisconnected();
  void OnFocusLost();
  // Drops what the frame brought, as for a game that something covers: held keys, buttons and
  // touches end, and no press, release, motion or wheel of this frame reaches the game.
  void DiscardFrame();

  // --- Keys and buttons: went down this frame / held / went up this frame ---------------------
  bool GetKeyDown(Key key) const { return keys_.down[Index(key)]; }
  bool GetKey(Key key) const { return keys_.held[Index(key)]; }
  bool GetKeyUp(Key key) const { return keys_.up[Index(key)]; }
  bool GetMouseButtonDown(MouseButton b) const { return mouse_.down[Index(b)]; }
  bool GetMouseButton(MouseButton b) const { return mouse_.held[Index(b)]; }
  bool GetMouseButtonUp(MouseButton b) const { return mouse_.up[Index(b)]; }
  bool GetGamepadButtonDown(GamepadButton b) const { return pad_.down[Index(b)]; }
  bool GetGamepadButton(GamepadButton b) const { return pad_.held[Index(b)]; }
  bool GetGamepadButtonUp(GamepadButton b) const { return pad_.up[Index(b)]; }

  // --- Pointer, touches, pad ------------------------------------------------------------------
  glm::vec2 MousePosition() const { return mousePosition_; }
  glm::vec2 MouseMotion() const { return mouseMotion_; }  // since the last frame, pixels
  float MouseWheel() const { return wheel_; }             // this frame
  const std::vector<Touch>& Touches() const { return touches_; }
  float GamepadAxisValue(GamepadAxis axis) const { return padAxes_[Index(axis)]; }  // raw

  ControlDevice DeviceInUse() const { return device_; }
  // The device in use before the player's first input (the platform knows what it runs on).
  void StartOnDevice(ControlDevice device) { device_ = device; }

  // --- Cursor (the platform applies these) ----------------------------------------------------
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  CursorLockMode CursorLock() const { return cursorLock_; }
  void SetCursorLock(CursorLockMode mode) { cursorLock_ = mode; }

  // --- Named axes and buttons -----------------------------------------------------------------
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

 private:
  template <std::size_t N>
  struct Buttons {
    std::bitset<N> held, down, up;
    void Press(std::size_t i);
    void Release(std::size_t i);
    void ReleaseAll();
  };
  template <typename Enum>
  static constexpr std::size_t Index(Enum value) {
    return static_cast<std::size_t>(value);
  }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr std::size_t kMouseButtons = static_cast<std::size_t>(MouseButton::Count);
  static constexpr std::size_t kPadButtons = static_cast<std::size_t>(GamepadButton::Count);
  static constexpr std::size_t kPadAxes = static_cast<std::size_t>(GamepadAxis::Count);

  const InputAxis* FindAxis(std::string_view name) const;
  float AxisValue(std::string_view name, bool ramped) const;
  float Digital(const InputAxis& axis) const;
  float PadValue(const InputAxis& axis, const std::array<float, kPadAxes>& pad) const;
  bool PadPressed(const InputAxis& axis, const std::array<float, kPadAxes>& pad) const;
  bool ButtonHeld(const InputAxis& axis) const;
  bool AnyPositive(const InputAxis& axis, bool (InputState::*key)(Key) const,
                   bool (InputState::*mouse)(MouseButton) const,
                   bool (InputState::*pad)(GamepadButton) const) const;
  Touch* FindLiveTouch(int id);
  void EndTouch(int id, TouchPhase phase);
  void AdvanceTouches();
  // The presses, releases, motion and wheel that one frame reports.
  void ForgetFrameEvents();

  InputAxesConfig axes_;
  std::vector<float> rampValues_;  // per axis: ramped digital value at the start of this frame
  std::vector<bool> buttonHeldAtFrameStart_;  // per axis
  float frameSeconds_ = 0.0f;

  Buttons<kKeys> keys_;
  Buttons<kMouseButtons> mouse_;
  Buttons<kPadButtons> pad_;
  std::array<float, kPadAxes> padAxes_{};
  std::array<float, kPadAxes> padAxesAtFrameStart_{};

  glm::vec2 mousePosition_{0.0f};
  glm::vec2 mouseMotion_{0.0f};
  float wheel_ = 0.0f;

  std::vector<Touch> touches_;
  std::map<int, TouchPhase> deferredEnds_;  // touches that ended in the frame they began
  std::optional<int> primaryTouch_;

  ControlDevice device_ = ControlDevice::Keyboard;
  bool cursorVisible_ = true;
  CursorLockMode cursorLock_ = CursorLockMode::None;

  mutable std::set<std::string, std::less<>> warnedNames_;
};

}  // namespace engine
