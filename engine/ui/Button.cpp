/*
 * Turns routed pointer calls into the button's events and tracks whether it is held. The handlers
 * do not test interactable themselves; AcceptsPointer gives the router that answer.
 */
#include "engine/ui/Button.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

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
  // Cleared before the event, so listeners that ask IsPressed() already see false.
  pressed_ = false;
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  onClick.Invoke();
}

void Button::OnLiveChanged(bool live) {
  if (live) return;
  pressed_ = false;
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->CancelPressesOf(*this);
}

}  // namespace engine
