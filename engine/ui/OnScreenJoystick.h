// OnScreenJoystick is the touch stick of the HUD. A finger that goes down inside its rectangle
// holds it; while held, Horizontal() and Vertical() give the finger's offset from the centre
// divided by the rectangle's half size, clamped to the unit circle (+ right, + up), and the
// Handle moves with it (HandleRange of the half size at full tilt). Offsets shorter than DeadZone
// read 0. When the finger lifts, both values are 0 and the handle is back in the centre. A
// second finger does not take the stick from the first.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"

namespace engine {

template <class T>
class ClassBuilder;

class OnScreenJoystick : public Component, public PointerHandler {
 public:
  static void Describe(ClassBuilder<OnScreenJoystick>& c);

  Ref<RectLayout> handle;
  float handleRange = 1.0f;
  float deadZone = 0.0f;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vec2 Direction() const { return value_; }
  bool IsHeld() const { return pointerId_.has_value(); }

  bool AcceptsPointer() const override { return IsLive(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnLiveChanged(bool live) override;

 private:
  void Follow(Vec2 pixel);
  void Release();
  void PlaceHandle();

  Vec2 value_{0.0f};
  std::optional<int> pointerId_;
};

}  // namespace engine
