// PointerHandler is the side of a widget (button, slider, toggle, dropdown, joystick) that the
// HUD routes pointer events to. The HUD hit-tests its images and labels front to back; the first
// one hit chooses the handler: the nearest on its node or an ancestor. A handler that does not
// accept pointers (not interactable) still blocks what lies behind it.
//
// For one pointer: Down on the handler hit, then Drag for each move (wherever the pointer is),
// Up when it lifts, and Click after Up when it lifts over the same handler.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool AcceptsPointer() const = 0;
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerDrag(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  virtual void OnPointerClick(const PointerEvent& event) {}
};

}  // namespace engine
