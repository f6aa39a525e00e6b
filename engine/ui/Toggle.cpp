/*
 * Flips a stored state on each click, shows or hides the checkmark to match, and notifies last, so
 * listeners find both up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void Toggle::Describe(ClassBuilder<Toggle>& c) {
  c.Field("IsOn", &Toggle::isOn_)
      .Field("OnValueChanged", &Toggle::onValueChanged)
      .Field("Interactable", &Toggle::interactable)
      .Field("Checkmark", &Toggle::checkmark);
}

void Toggle::SetIsOn(bool on) {
  // Setting the current state again neither touches the checkmark nor notifies.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
  if (SceneNode* mark = checkmark.Get()) mark->SetActive(isOn_);
}

}  // namespace engine
