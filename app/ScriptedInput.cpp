#include "app/ScriptedInput.h"

namespace app {

void ScriptedInput::Queue(Event event, int framesFromNow) {
  queued_.push_back({event, framesFromNow});
}

void ScriptedInput::ApplyDue(engine::InputState& state) {
  std::vector<Pending> later;
  for (const Pending& pending : queued_) {
    if (pending.framesLeft == 0)
      Apply(pending.event, state);
    else
      later.push_back({pending.event, pending.framesLeft - 1});
  }
  queued_ = std::move(later);
}

void ScriptedInput::Apply(const Event& event, engine::InputState& state) {
  using Kind = Event::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
      state.OnKeyDown(event.key);
      break;
    case Kind::KeyUp:
      state.OnKeyUp(event.key);
      break;
    case Kind::MouseDown:
      state.OnMouseButtonDown(event.button);
      break;
    case Kind::MouseUp:
      state.OnMouseButtonUp(event.button);
      break;
    case Kind::MouseMoveBy:
      state.OnMouseMoved(state.MousePosition() + event.point, event.point);
      break;
    case Kind::MouseMoveTo:
      state.OnMouseMoved(event.point, event.point - state.MousePosition());
      break;
    case Kind::TouchBegan:
      state.OnTouchBegan(event.touchId, event.point);
      break;
    case Kind::TouchMoved:
      state.OnTouchMoved(event.touchId, event.point);
      break;
    case Kind::TouchEnded:
      state.OnTouchEnded(event.touchId, event.point);
      break;
  }
}

}  // namespace app
