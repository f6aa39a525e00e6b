/*
 * Turns platform events into per-frame input and answers queries about it. The event methods set
 * held, down and up bits, sum motion and wheel, and keep the touch list; BeginFrame settles the
 * ramps, clears the one-frame bits and snapshots the pad and the named buttons. Queries by name
 * look the axis up in the configuration and work from its digital, pointer and pad sources,
 * without storing the result. The per-axis vectors run parallel to the configured axes, so SetAxes
 * replaces them together.
 */
#include "engine/input/InputState.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Share of a pad axis's travel past which it counts as a pressed button (triggers as Fire1).
constexpr float kPadPressPoint = 0.5f;

// Zero inside the dead zone, then rescaled so the axis still reaches ±1 at full tilt.
float ApplyDeadZone(float value, float deadZone) {
  const float magnitude = std::abs(value);
  // Pad values are at most 1 in magnitude, so a dead zone of 1 returns here instead of dividing by
  // zero. With a dead zone of 0.2, a raw 0.6 gives 0.4 / 0.8 = 0.5.
  if (magnitude <= deadZone) return 0.0f;
  const float scaled = std::min(1.0f, (magnitude - deadZone) / (1.0f - deadZone));
  return std::copysign(scaled, value);
}

float LargestMagnitude(std::initializer_list<float> values) {
  float best = 0.0f;
  for (const float v : values) {
    if (std::abs(v) > std::abs(best)) best = v;
  }
  return best;
}

}  // namespace

template <std::size_t N>
void InputState::Buttons<N>::Press(std::size_t i) {
  if (held[i]) return;
  held[i] = true;
  down[i] = true;
}

template <std::size_t N>
void InputState::Buttons<N>::Release(std::size_t i) {
  if (!held[i]) return;
  held[i] = false;
  up[i] = true;
}

template <std::size_t N>
void InputState::Buttons<N>::ReleaseAll() {
  up |= held;
  held.reset();
}

InputState::InputState(InputAxesConfig axes) {
  SetAxes(std::move(axes));
}

void InputState::SetAxes(InputAxesConfig axes) {
  axes_ = std::move(axes);
  rampValues_.assign(axes_.Axes().size(), 0.0f);
  buttonHeldAtFrameStart_.assign(axes_.Axes().size(), false);
}

// --- Frame ------------------------------------------------------------------------------------

void InputState::BeginFrame(float deltaSeconds) {
  // The ramp of the frame that ends is settled with the input held at its end.
  for (std::size_t i = 0; i < rampValues_.size(); ++i) {
    const InputAxis& axis = axes_.Axes()[i];
    if (axis.sensitivity > 0.0f) {
      // frameSeconds_ still holds the length of the ending frame here; overwriting it first would
      // ramp by the wrong time. The result is the starting point for AxisValue in the new frame.
      rampValues_[i] = axis.RampStep(rampValues_[i], Digital(axis), frameSeconds_);
    }
  }
  frameSeconds_ = deltaSeconds;
  ForgetFrameEvents();
  padAxesAtFrameStart_ = padAxes_;
  for (std::size_t i = 0; i < buttonHeldAtFrameStart_.size(); ++i) {
    buttonHeldAtFrameStart_[i] = ButtonHeld(axes_.Axes()[i]);
  }
  AdvanceTouches();
}

void InputState::ForgetFrameEvents() {
  keys_.down.reset();
  keys_.up.reset();
  mouse_.down.reset();
  mouse_.up.reset();
  pad_.down.reset();
  pad_.up.reset();
  mouseMotion_ = glm::vec2(0.0f);
  wheel_ = 0.0f;
}

void InputState::AdvanceTouches() {
  // Finished touches go first, because the loop below turns deferred ends into Ended or Canceled,
  // and those must stay listed for one frame.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.deltaPosition = glm::vec2(0.0f);
    const auto deferred = deferredEnds_.find(touch.id);
    touch.phase = deferred == deferredEnds_.end() ? TouchPhase::Stationary : deferred->second;
  }
  deferredEnds_.clear();
}

// --- Events -----------------------------------------------------------------------------------

const char* DeviceName(ControlDevice device) {
  switch (device) {
    case ControlDevice::Gamepad:
      return "Gamepad";
    case ControlDevice::Touch:
      return "Touch";
    case ControlDevice::Keyboard:
      break;
  }
  return "Keyboard";
}

void InputState::OnKeyDown(Key key) {
  keys_.Press(Index(key));
  device_ = ControlDevice::Keyboard;
}
void InputState::OnKeyUp(Key key) {
  keys_.Release(Index(key));
}
void InputState::OnMouseButtonDown(MouseButton button) {
  mouse_.Press(Index(button));
  device_ = ControlDevice::Keyboard;
}
void InputState::OnMouseButtonUp(MouseButton button) {
  mouse_.Release(Index(button));
}

void InputState::OnMouseMoved(glm::vec2 position, glm::vec2 motion) {
  mousePosition_ = position;
  mouseMotion_ += motion;
  if (motion != glm::vec2(0.0f)) device_ = ControlDevice::Keyboard;
}

void InputState::OnMouseWheel(float amount) {
  wheel_ += amount;
}

void InputState::OnTouchBegan(int id, glm::vec2 position) {
  if (FindLiveTouch(id)) {
    spdlog::warn("touch {} began twice; the second start is ignored", id);
    return;
  }
  touches_.push_back(Touch{id, position, glm::vec2(0.0f), TouchPhase::Began});
  if (!primaryTouch_) {
    primaryTouch_ = id;
    mousePosition_ = position;
    OnMouseButtonDown(MouseButton::Left);
  }
  device_ = ControlDevice::Touch;
}

void InputState::OnTouchMoved(int id, glm::vec2 position) {
  Touch* touch = FindLiveTouch(id);
  if (!touch || touch->position == position) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
  if (primaryTouch_ == id) mousePosition_ = position;
}

void InputState::OnTouchEnded(int id, glm::vec2 position) {
  // Applies the last position first, as after EndTouch the id is no longer live and a move would
  // be ignored.
  OnTouchMoved(id, position);
  EndTouch(id, TouchPhase::Ended);
}

void InputState::OnTouchCanceled(int id) {
  EndTouch(id, TouchPhase::Canceled);
}

void InputState::EndTouch(int id, TouchPhase phase) {
  Touch* touch = FindLiveTouch(id);
  if (!touch) return;
  // A touch still in Began keeps that phase so queries can see it; the end waits in deferredEnds_
  // for AdvanceTouches. The left button below is released at once, so a quick tap by the primary
  // finger sets both down and up in one frame.
  if (touch->phase == TouchPhase::Began) {
    deferredEnds_[id] = phase;
  } else {
    touch->phase = phase;
  }
  if (primaryTouch_ == id) {
    primaryTouch_.reset();
    OnMouseButtonUp(MouseButton::Left);
  }
}

Touch* InputState::FindLiveTouch(int id) {
  for (Touch& touch : touches_) {
    // A deferred end counts as ended though the phase still reads Began, so a later move or end
    // for that touch does nothing.
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled ||
                       deferredEnds_.contains(touch.id);
    if (touch.id == id && !ended) return &touch;
  }
  return nullptr;
}

void InputState::OnGamepadAxis(GamepadAxis axis, float value) {
  padAxes_[Index(axis)] = std::clamp(value, -1.0f, 1.0f);
  if (std::abs(padAxes_[Index(axis)]) > 0.5f) device_ = ControlDevice::Gamepad;
}

void InputState::OnGamepadButtonDown(GamepadButton button) {
  pad_.Press(Index(button));
  device_ = ControlDevice::Gamepad;
}
void InputState::OnGamepadButtonUp(GamepadButton button) {
  pad_.Release(Index(button));
}

void InputState::OnGamepadDisconnected() {
  pad_.ReleaseAll();
  padAxes_.fill(0.0f);
}

void InputState::OnFocusLost() {
  keys_.ReleaseAll();
  mouse_.ReleaseAll();
  OnGamepadDisconnected();
  std::vector<int> live;
  for (const Touch& touch : touches_) live.push_back(touch.id);
  for (const int id : live) EndTouch(id, TouchPhase::Canceled);
}

void InputState::DiscardFrame() {
  // Releasing sets up bits, which ForgetFrameEvents then clears; in the other order those key and
  // button releases would still be reported.
  OnFocusLost();
  ForgetFrameEvents();
  for (Touch& touch : touches_) touch.deltaPosition = glm::vec2(0.0f);
  std::fill(rampValues_.begin(), rampValues_.end(), 0.0f);
  std::fill(buttonHeldAtFrameStart_.begin(), buttonHeldAtFrameStart_.end(), false);
}

// --- Named axes and buttons -------------------------------------------------------------------

const InputAxis* InputState::FindAxis(std::string_view name) const {
  const InputAxis* axis = axes_.Find(name);
  // emplace reports an insertion just the first time a name is seen, which keeps a query made
  // every frame from flooding the log.
  if (!axis && warnedNames_.emplace(name).second) {
    spdlog::warn("input axis \"{}\" is not configured; it reads 0", name);
  }
  return axis;
}

float InputState::Digital(const InputAxis& axis) const {
  // Mouse and pad buttons count only as positive; a positive and a negative source held together
  // cancel to 0.
  const bool positive = AnyPositive(axis, &InputState::GetKey, &InputState::GetMouseButton,
                                    &InputState::GetGamepadButton);
  const bool negative = std::any_of(axis.negativeKeys.begin(), axis.negativeKeys.end(),
                                    [this](Key k) { return GetKey(k); });
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

// The member pointers pick which state is tested, so one walk over the sources serves held, down
// and up queries. Negative keys are left out, so they never work a named button.
bool InputState::AnyPositive(const InputAxis& axis, bool (InputState::*key)(Key) const,
                             bool (InputState::*mouse)(MouseButton) const,
                             bool (InputState::*pad)(GamepadButton) const) const {
  for (const Key k : axis.positiveKeys) {
    if ((this->*key)(k)) return true;
  }
  for (const MouseButton b : axis.mouseButtons) {
    if ((this->*mouse)(b)) return true;
  }
  for (const GamepadButton b : axis.gamepadButtons) {
    if ((this->*pad)(b)) return true;
  }
  return false;
}

float InputState::PadValue(const InputAxis& axis, const std::array<float, kPadAxes>& pad) const {
  if (!axis.gamepadAxis) return 0.0f;
  return ApplyDeadZone(pad[Index(*axis.gamepadAxis)], axis.deadZone) * axis.gamepadScale;
}

bool InputState::PadPressed(const InputAxis& axis, const std::array<float, kPadAxes>& pad) const {
  // Compared after dead zone and scale, and with its sign: at dead zone 0.19 and scale 1 a raw
  // value of about 0.595 is needed, and a push to the negative side does not press.
  return axis.gamepadAxis && PadValue(axis, pad) >= kPadPressPoint;
}

float InputState::AxisValue(std::string_view name, bool ramped) const {
  const InputAxis* axis = FindAxis(name);
  if (!axis) return 0.0f;
  float digital = Digital(*axis);
  if (ramped && axis->sensitivity > 0.0f) {
    // Relies on Find returning a pointer into the vector behind Axes(), which makes the difference
    // the axis's index.
    const std::size_t index = static_cast<std::size_t>(axis - axes_.Axes().data());
    // Ramps from the frame-start value without writing back, so asking twice does not ramp twice.
    // With sensitivity 3, a start of 0.3 and a frame of 0.1 s, a held positive key gives 0.6.
    digital = axis->RampStep(rampValues_[index], digital, frameSeconds_);
  }
  float pointer = 0.0f;
  if (axis->pointer) {
    const float raw = *axis->pointer == PointerSource::MotionX   ? mouseMotion_.x
                      : *axis->pointer == PointerSource::MotionY ? mouseMotion_.y
                                                                 : wheel_;
    pointer = raw * axis->pointerScale;
  }
  return LargestMagnitude({digital, pointer, PadValue(*axis, padAxes_)});
}

float InputState::GetAxis(std::string_view name) const {
  return AxisValue(name, true);
}
float InputState::GetAxisRaw(std::string_view name) const {
  return AxisValue(name, false);
}

bool InputState::ButtonHeld(const InputAxis& axis) const {
  return AnyPositive(axis, &InputState::GetKey, &InputState::GetMouseButton,
                     &InputState::GetGamepadButton) ||
         PadPressed(axis, padAxes_);
}

bool InputState::GetButton(std::string_view name) const {
  const InputAxis* axis = FindAxis(name);
  return axis && ButtonHeld(*axis);
}

bool InputState::GetButtonDown(std::string_view name) const {
  const InputAxis* axis = FindAxis(name);
  if (!axis) return false;
  const std::size_t index = static_cast<std::size_t>(axis - axes_.Axes().data());
  if (buttonHeldAtFrameStart_[index]) return false;
  // Down bits outlast a release within the frame, so a quick tap still counts. An axis has no such
  // bit, so its press is found by comparing now with the frame start, e.g. 0.2 then and 0.9 now.
  return AnyPositive(*axis, &InputState::GetKeyDown, &InputState::GetMouseButtonDown,
                     &InputState::GetGamepadButtonDown) ||
         (PadPressed(*axis, padAxes_) && !PadPressed(*axis, padAxesAtFrameStart_));
}

bool InputState::GetButtonUp(std::string_view name) const {
  const InputAxis* axis = FindAxis(name);
  if (!axis || ButtonHeld(*axis)) return false;
  // The check above has shown that the axis is not pressed now, so pressed at the frame start
  // means it was let go since.
  return AnyPositive(*axis, &InputState::GetKeyUp, &InputState::GetMouseButtonUp,
                     &InputState::GetGamepadButtonUp) ||
         PadPressed(*axis, padAxesAtFrameStart_);
}

}  // namespace engine
