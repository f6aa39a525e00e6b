// Slider holds a value between MinValue and MaxValue (rounded when WholeNumbers), set by
// pressing or dragging along its rectangle from left (min) to right (max), or from right to left
// with Direction "RightToLeft" (a setting whose stored value grows the other way from what the
// player sees, such as a darkening that the player reads as brightness). OnValueChanged gets
// the new value when it really changes (authored calls receive it as their argument unless they
// carry their own); SetValueWithoutNotify changes it silently. The optional Fill rectangle
// stretches from the min end to the value and the optional Handle sits at it.
#pragma once

#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class ClassBuilder;

enum class SliderDirection { LeftToRight, RightToLeft };
constexpr auto EnumMembers(SliderDirection) {
  return std::array{std::pair{"LeftToRight", SliderDirection::LeftToRight},
                    std::pair{"RightToLeft", SliderDirection::RightToLeft}};
}

class Slider : public Component, public PointerHandler {
 public:
  static void Describe(ClassBuilder<Slider>& c);

  UiEvent<float> onValueChanged;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectLayout> fill;
  Ref<RectLayout> handle;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  // Changing the range keeps the value inside it (without notifying).
  void SetRange(float min, float max, bool wholeNumbers);
  // 0 at MinValue, 1 at MaxValue.
  float NormalizedValue() const;
  // Where the value sits along the rectangle: 0 at its left edge, 1 at its right.
  float PositionFromLeft() const;

  bool AcceptsPointer() const override { return interactable && IsLive(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
  void OnLiveChanged(bool live) override;

 private:
  float Constrain(float value) const;
  void SetFromPointer(const PointerEvent& event);
  void UpdateVisuals();

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
