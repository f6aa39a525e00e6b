// InputBlocker marks a panel that takes the game's input while it is shown (scene-authored, on
// the pause panel: {"type": "InputBlocker"}). While any blocker is live, a frame that begins
// blocked belongs to the panel: its keys, buttons, pointer motion, wheel, touches and pad reach
// only the key bindings marked WhileBlocked (the pause key), then they are dropped before any
// other binding, input-action set or script reads them. The HUD's pointer routing is fed apart
// from the input state, so the panel's own buttons still answer mouse and touch. Hiding the
// panel, or unloading its scene, lifts the block by itself.
#pragma once

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class InputBlocker final : public Component {
 public:
  static void Describe(ClassBuilder<InputBlocker>& c);

 protected:
  void OnLiveChanged(bool live) override;
};

}  // namespace engine
