/*
 * Converts the holding finger's position into a stick value and moves the handle to match.
 * pointerId_ decides whose events count: the first finger down claims it, and Release frees it and
 * zeroes the value.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <glm/geometric.hpp>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void OnScreenJoystick::Describe(ClassBuilder<OnScreenJoystick>& c) {
  c.Field("Handle", &OnScreenJoystick::handle)
      .Field("HandleRange", &OnScreenJoystick::handleRange)
      .Field("DeadZone", &OnScreenJoystick::deadZone);
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& event) {
  if (pointerId_) return;
  pointerId_ = event.pointerId;
  Follow(event.position);
}

void OnScreenJoystick::OnPointerDrag(const PointerEvent& event) {
  // An empty optional never equals an id, so drags are ignored while nobody holds the stick.
  if (pointerId_ == event.pointerId) Follow(event.position);
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& event) {
  if (pointerId_ == event.pointerId) Release();
}

void OnScreenJoystick::OnLiveChanged(bool live) {
  if (live) return;
  Release();
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->CancelPressesOf(*this);
}

void OnScreenJoystick::Follow(Vec2 pixel) {
  auto* ui = GetEngine().FindSystem<UiSystem>();
  if (!ui) return;
  Rect area = ui->PixelRectOf(Node());
  Vec2 half{area.width * 0.5f, area.height * 0.5f};
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  // In a 200x200 area at (100, 100), pixel (250, 200) gives (0.5, 0); pixel (400, 200) gives (2,
  // 0), shortened to (1, 0) below.
  Vec2 offset = (pixel - Vec2(area.x, area.y) - half) / half;
  float length = glm::length(offset);
  if (length > 1.0f) offset /= length;
  // Values past the dead zone are not rescaled: with a dead zone of 0.2, an offset of 0.3 reads
  // 0.3.
  value_ = length < deadZone ? Vec2(0.0f) : offset;
  PlaceHandle();
}

void OnScreenJoystick::Release() {
  pointerId_.reset();
  value_ = Vec2(0.0f);
  PlaceHandle();
}

void OnScreenJoystick::PlaceHandle() {
  RectLayout* knob = handle.Get();
  if (!knob) return;
  // The handle moves in canvas units inside the joystick's own rectangle.
  Vec2 halfSize{0.0f};
  if (auto* own = Node().Get<RectLayout>())
    halfSize = Vec2(own->CanvasRect().width, own->CanvasRect().height) * 0.5f;
  // Value (0.5, 0) in a rectangle 200 units wide with range 0.8 puts the handle at x = 40.
  knob->anchoredPosition = value_ * halfSize * handleRange;
}

}  // namespace engine
