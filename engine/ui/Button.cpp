#include "engine/ui/Button.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void Button::Describe(ClassBuilder<Button>& c) {
  c.Field("OnClick", &Button::onClick)
      .Field("OnPointerDown", &Button::onPointerDown)
      .Field("OnPointerUp", &Button::onPointerUp)
      .Field("Interactable", &Button::interactable);
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  onClick.Invoke();
}

}  // namespace engine
