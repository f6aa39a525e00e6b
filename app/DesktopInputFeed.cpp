/*
 * Translates one scripted event into the matching Push call of the desktop platform, keeping no
 * state of its own, so order and timing are the caller's.
 */
#include "app/DesktopInputFeed.h"

#include "engine/platform/DesktopPlatform.h"

namespace app {

void DesktopInputFeed::Push(engine::DesktopPlatform& platform, const ScriptedInput::Event& event) {
  using Kind = ScriptedInput::Event::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      // Both key cases share this call: KeyDown passes true and KeyUp false, as the mouse buttons
      // do below.
      platform.PushKey(event.key, event.kind == Kind::KeyDown);
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      platform.PushMouseButton(event.button, event.kind == Kind::MouseDown);
      break;
    case Kind::MouseMoveBy:
      // Here event.point is a displacement; for MouseMoveTo the same field is a position.
      platform.PushMouseMotionBy(event.point);
      break;
    case Kind::MouseMoveTo:
      platform.PushMouseMotion(event.point);
      break;
    case Kind::TouchBegan:
      platform.PushFinger(event.touchId, engine::TouchPhase::Began, event.point);
      break;
    case Kind::TouchMoved:
      platform.PushFinger(event.touchId, engine::TouchPhase::Moved, event.point);
      break;
    case Kind::TouchEnded:
      platform.PushFinger(event.touchId, engine::TouchPhase::Ended, event.point);
      break;
  }
}

}  // namespace app
