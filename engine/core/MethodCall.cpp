/*
 * Resolves the target, prefers the authored argument over the caller's, and sends it as a node
 * message.
 */
#include "engine/core/MethodCall.h"

#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

namespace engine {

bool MethodCall::Invoke(const MethodArg& callerValue) const {
  SceneNode* node = target.Get();
  // A null target returns false without a warning.
  if (!node) return false;
  const MethodArg& value =
      std::holds_alternative<std::monostate>(argument) ? callerValue : argument;
  bool handled = node->SendMessage(method, value);
  if (!handled) log::Warning("no script on " + node->Path() + " has a method " + method);
  return handled;
}

}  // namespace engine
