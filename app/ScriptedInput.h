// ScriptedInput holds the input events a play script asks for until the frame they belong to,
// and applies them to the InputState after the input system has prepared that frame, the way a
// platform delivers a frame's device events. An event can wait extra frames, so that a tap or a
// click goes down in one frame and up in the next. What the pointers did is also handed back, so
// that the HUD can be fed the same presses (the mouse is one more pointer, kMousePointer).
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputState.h"

namespace app {

class ScriptedInput {
 public:
  struct Event {
    enum class Kind {
      KeyDown,
      KeyUp,
      MouseDown,
      MouseUp,
      MouseMoveBy,
      MouseMoveTo,
      TouchBegan,
      TouchMoved,
      TouchEnded
    };
    Kind kind = Kind::KeyDown;
    engine::Key key = engine::Key::A;
    engine::MouseButton button = engine::MouseButton::Left;
    int touchId = 0;
    glm::vec2 point{0.0f};
  };

  // A pointer going down, moving or going up, in the InputState's pixels.
  struct PointerChange {
    enum class Phase { Down, Move, Up } phase = Phase::Down;
    int pointerId = 0;
    glm::vec2 position{0.0f};
  };
  static constexpr int kMousePointer = -1;

  // framesFromNow 0: the next frame.
  void Queue(Event event, int framesFromNow = 0);
  // Applies the events due in the frame being prepared (the others move one frame closer) and
  // returns the pointer changes among them, in order.
  std::vector<PointerChange> ApplyDue(engine::InputState& state);
  // The events due in the frame being prepared, in order, for a platform to deliver as its
  // own (the others move one frame closer).
  std::vector<Event> TakeDue();
  bool Empty() const { return queued_.empty(); }

 private:
  static void Apply(const Event& event, engine::InputState& state,
                    std::vector<PointerChange>& pointers);

  struct Pending {
    Event event;
    int framesLeft;
  };
  std::vector<Pending> queued_;
};

}  // namespace app
