// Button calls its OnClick when a pointer that went down on it lifts over it, OnPointerDown and
// OnPointerUp as the pointer goes down and lifts. Each event holds scene-authored method calls
// and listeners added from code. A button that is not interactable (or not live) calls nothing
// and still blocks the widgets behind it. Hiding a pressed button releases it without a call.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class ClassBuilder;

class Button : public Component, public PointerHandler {
 public:
  static void Describe(ClassBuilder<Button>& c);

  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;
  bool interactable = true;

  bool IsPressed() const { return pressed_; }

  bool AcceptsPointer() const override { return interactable && IsLive(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnLiveChanged(bool live) override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
