// What the HUD needs to know about a finger or the mouse: which pointer, where in pixels (from
// the bottom-left corner of the window, y up) and whether it went down, moved or went up.
// PointerEventSink is how the platform or the input module hands these to the HUD; the mouse is
// fed as one more finger with id kMousePointerId. A feeder that also turns taps into mouse
// clicks for scripts hands the HUD only the touch, so a tap is not routed twice. Feeding the HUD
// never consumes the event: whoever feeds it also feeds the input state scripts read.
#pragma once

#include "engine/math/Types.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  static constexpr int kMousePointerId = -1;
  int pointerId = kMousePointerId;
  Vec2 position{0.0f};
  PointerPhase phase = PointerPhase::Down;
};

class PointerEventSink {
 public:
  virtual ~PointerEventSink() = default;
  virtual void OnPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
