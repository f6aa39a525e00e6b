// ArrastreMirada reads how far the player asked the view to turn this frame, in pixels of drag
// (+ right, + up), the same way for every device:
//   touch  the finger that landed on the right half of the screen, while it stays down
//   mouse  a locked cursor's motion; otherwise a drag with the left button that went down on
//          the right half
//   pad    the right stick, at kPixelesPorSegundoPalanca at full tilt
// A drag belongs to where it began, so a fast sweep that ends on the left half still turns the
// view, and a finger that lands on the joystick never does. A press never turns the view by
// itself: the frame a finger or the button comes down brings the pointer's jump to where it
// landed, not a drag. Whatever the device, one frame's drag is kept within kArrastreMaximo
// pixels, so a fast flick turns the view a long way but never spins it round (a drag of a whole
// turn would look like no turn at all). Read it once a frame.
#pragma once

#include "engine/math/Types.h"

namespace engine {
class Engine;
class InputState;
}  // namespace engine

class ArrastreMirada {
 public:
  static constexpr float kArrastreMaximo = 240.0f;
  static constexpr float kPixelesPorSegundoPalanca = 900.0f;

  // This frame's drag; zero without an input or UI module.
  engine::Vec2 DelFotograma(const engine::Engine& engine);
  // The drag kept within kArrastreMaximo, its direction unchanged.
  static engine::Vec2 Limitado(engine::Vec2 arrastre);

 private:
  engine::Vec2 DelDedo(const engine::InputState& estado, float mitad);
  engine::Vec2 DelRaton(const engine::InputState& estado, float mitad);

  int dedo_ = -1;  // the touch id turning the view, -1 for none
  bool ratonArrastrando_ = false;
};
