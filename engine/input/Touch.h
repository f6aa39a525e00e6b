#pragma once

// One finger on the screen as scripts see it during a frame.

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase {
  Began,       // touched down this frame
  Moved,       // moved this frame
  Stationary,  // held without moving this frame
  Ended,       // lifted this frame; gone next frame
  Canceled,    // lost this frame (focus lost, system gesture); gone next frame
};

struct Touch {
  int id = 0;                     // stable while the finger stays down
  glm::vec2 position{0.0f};       // pixels from the bottom-left corner, y up
  glm::vec2 deltaPosition{0.0f};  // movement since the last frame, pixels
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
