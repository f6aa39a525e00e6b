/*
 * Holds scripted events, each with a countdown of frames, and releases those whose count has
 * reached zero. ApplyDue and TakeDue are two ways out of the same queue: the first also writes the
 * events to the input state and gathers pointer changes, the second hands them over raw. Either
 * call moves the whole queue on by one frame, so only one of them may be made per frame.
 */
#include "app/ScriptedInput.h"

namespace app {

void ScriptedInput::Queue(Event event, int framesFromNow) {
  queued_.push_back({event, framesFromNow});
}

std::vector<ScriptedInput::PointerChange> ScriptedInput::ApplyDue(engine::InputState& state) {
  std::vector<PointerChange> pointers;
  for (const Event& event : TakeDue()) Apply(event, state, pointers);
  return pointers;
}

std::vector<ScriptedInput::Event> ScriptedInput::TakeDue() {
  std::vector<Event> due;
  std::vector<Pending> later;
  // For a tap, the press waits 0 frames and the release 1. The first call returns the press and
  // keeps the release at 0; the second returns it. Both lists keep the queued order.
  for (const Pending& pending : queued_) {
    if (pending.framesLeft == 0)
      due.push_back(pending.event);
    else
      later.push_back({pending.event, pending.framesLeft - 1});
  }
  queued_ = std::move(later);
  return due;
}

void ScriptedInput::Apply(const Event& event, engine::InputState& state,
                          std::vector<PointerChange>& pointers) {
  using Kind = Event::Kind;
  using Phase = PointerChange::Phase;
  // Only the left button is a pointer for the HUD.
  bool primary = event.button == engine::MouseButton::Left;
  switch (event.kind) {
    case Kind::KeyDown:
      state.OnKeyDown(event.key);
      break;
    case Kind::KeyUp:
      state.OnKeyUp(event.key);
      break;
    case Kind::MouseDown:
      state.OnMouseButtonDown(event.button);
      // The position comes from the state because button events carry none. It includes moves
      // applied earlier in this frame.
      if (primary) pointers.push_back({Phase::Down, kMousePointer, state.MousePosition()});
      break;
    case Kind::MouseUp:
      state.OnMouseButtonUp(event.button);
      if (primary) pointers.push_back({Phase::Up, kMousePointer, state.MousePosition()});
      break;
    case Kind::MouseMoveBy:
      // A locked cursor stays where it is, as the platform keeps it: only the motion counts.
      state.OnMouseMoved(state.CursorLock() == engine::CursorLockMode::Locked
                             ? state.MousePosition()
                             : state.MousePosition() + event.point,
                         event.point);
      pointers.push_back({Phase::Move, kMousePointer, state.MousePosition()});
      break;
    case Kind::MouseMoveTo:
      // The motion is worked out from the position before the move: from (100, 50) to (130, 50) it
      // is (30, 0).
      state.OnMouseMoved(event.point, event.point - state.MousePosition());
      pointers.push_back({Phase::Move, kMousePointer, state.MousePosition()});
      break;
    case Kind::TouchBegan:
      state.OnTouchBegan(event.touchId, event.point);
      pointers.push_back({Phase::Down, event.touchId, event.point});
      break;
    case Kind::TouchMoved:
      state.OnTouchMoved(event.touchId, event.point);
      pointers.push_back({Phase::Move, event.touchId, event.point});
      break;
    case Kind::TouchEnded:
      state.OnTouchEnded(event.touchId, event.point);
      pointers.push_back({Phase::Up, event.touchId, event.point});
      break;
  }
}

}  // namespace app
