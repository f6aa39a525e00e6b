// MethodCall is a call by name authored in a scene: a HUD button's click, a key binding, a
// slider's change. It calls the method on every script of the target node that has it, with the
// authored constant argument, or with the value the caller passes (a slider's float).
// Scene form: {"target": "/Canvas", "method": "GMPausarJuego", "argument": 1}
#pragma once

#include <string>

#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneNode;

struct MethodCall {
  Ref<SceneNode> target;
  std::string method;
  MethodArg argument;  // none: the caller's value is passed instead

  // Returns whether a script had the method; logs a warning when none had.
  bool Invoke(const MethodArg& callerValue = {}) const;
};

}  // namespace engine
