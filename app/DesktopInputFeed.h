// DesktopInputFeed hands a play script's input events to the desktop platform as device events
// (SDL's own queue), for the "input device" lines of a replay in a window: the platform's next
// frame reads them the way it reads a real keyboard, mouse or finger, locked cursor included.
#pragma once

#include "app/ScriptedInput.h"

namespace engine {
class DesktopPlatform;
}

namespace app {

class DesktopInputFeed {
 public:
  static void Push(engine::DesktopPlatform& platform, const ScriptedInput::Event& event);
};

}  // namespace app
