// Toggle is an on/off switch: a click flips IsOn and calls OnValueChanged with the new state
// (SetIsOnWithoutNotify changes it silently). Its optional Checkmark node is made active or
// inactive with each change (the scene authors it to match the starting state).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class ClassBuilder;

class Toggle : public Component, public PointerHandler {
 public:
  static void Describe(ClassBuilder<Toggle>& c);

  UiEvent<bool> onValueChanged;
  bool interactable = true;
  Ref<SceneNode> checkmark;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  bool AcceptsPointer() const override { return interactable && IsLive(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowCheckmark();
  bool isOn_ = false;
};

}  // namespace engine
