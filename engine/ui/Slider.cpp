/*
 * Turns a press or drag along the slider's rectangle into a value, and the value into anchors for
 * the fill and handle. Pointer events run through SetFromPointer to SetValue, which constrains,
 * stores, updates the visuals and then notifies. Only anchors are written here, so the bar and
 * knob move when the HUD next resolves its layouts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Slider::Describe(ClassBuilder<Slider>& c) {
  c.Field("MinValue", &Slider::min_)
      .Field("MaxValue", &Slider::max_)
      .Field("WholeNumbers", &Slider::wholeNumbers_)
      .Field("Value", &Slider::value_)
      .Field("OnValueChanged", &Slider::onValueChanged)
      .Field("Interactable", &Slider::interactable)
      .Field("Direction", &Slider::direction)
      .Field("Fill", &Slider::fill)
      .Field("Handle", &Slider::handle);
}

float Slider::Constrain(float value) const {
  // The ends may be given in either order, but std::clamp needs low <= high.
  float low = std::min(min_, max_), high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  float constrained = Constrain(value);
  // Compared after constraining: with whole numbers, dragging from 3.2 to 3.4 gives 3 both times
  // and calls nobody.
  if (constrained == value_) return;
  value_ = constrained;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
  UpdateVisuals();
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  min_ = min;
  max_ = max;
  wholeNumbers_ = wholeNumbers;
  SetValueWithoutNotify(value_);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

float Slider::PositionFromLeft() const {
  const float t = NormalizedValue();
  return direction == SliderDirection::RightToLeft ? 1.0f - t : t;
}

void Slider::OnAttach() {
  SetValueWithoutNotify(value_);
}

void Slider::OnLiveChanged(bool live) {
  if (live) return;
  // A finger still holding the slider is let go: its later moves do nothing until it presses
  // again.
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->CancelPressesOf(*this);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  SetFromPointer(event);
}
void Slider::OnPointerDrag(const PointerEvent& event) {
  SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
  auto* ui = GetEngine().FindSystem<UiSystem>();
  if (!ui) return;
  Rect area = ui->PixelRectOf(Node());
  if (area.width <= 0.0f) return;
  float fraction = std::clamp((event.position.x - area.x) / area.width, 0.0f, 1.0f);
  if (direction == SliderDirection::RightToLeft) fraction = 1.0f - fraction;
  // On a 0 to 10 range set right to left, a press a quarter of the way along gives 0.25, turned to
  // 0.75, so 7.5.
  SetValue(min_ + (max_ - min_) * fraction);
}

void Slider::UpdateVisuals() {
  const float at = PositionFromLeft();
  if (RectLayout* bar = fill.Get()) {
    const bool fromLeft = direction == SliderDirection::LeftToRight;
    // Right to left, a quarter value has at = 0.75, and the bar spans 0.75 to 1.
    bar->anchorMin.x = fromLeft ? 0.0f : at;
    bar->anchorMax.x = fromLeft ? at : 1.0f;
  }
  if (RectLayout* knob = handle.Get()) {
    knob->anchorMin.x = at;
    knob->anchorMax.x = at;
  }
}

}  // namespace engine
