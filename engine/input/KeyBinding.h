// KeyBinding calls a method by name once each time its key goes down (scene-authored):
//   {"type": "KeyBinding", "Key": "E", "OnPress": {"target": "/Player/Zone", "method":
//   "PulsarTeclaE"}}
// "WhileBlocked": true keeps it working while an InputBlocker panel is shown (the pause key).
#pragma once

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MethodCall.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace engine {

class KeyBinding final : public Component {
 public:
  Key key = Key::Space;
  MethodCall onPress;
  bool whileBlocked = false;

  static void Describe(ClassBuilder<KeyBinding>& c);
  void Poll(const InputState& state);

 protected:
  void OnLiveChanged(bool live) override;
};

}  // namespace engine
