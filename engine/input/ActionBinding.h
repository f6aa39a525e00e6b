// ActionBinding calls a method by name with the phase of an input action (started, performed,
// canceled); the method takes `const InputActionContext&`. Scene form:
//   {"type": "ActionBinding", "Set": "playerInputs", "Action": "Player/Interact",
//    "Call": {"target": "/Player/Zone", "method": "OnInteract"}}
// The set is read from content/input/<Set>.json and enabled while the binding is live.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MethodCall.h"
#include "engine/input/InputActionSet.h"

namespace engine {

class ActionBinding final : public Component {
 public:
  std::string setName;
  std::string actionName;
  MethodCall call;

  static void Describe(ClassBuilder<ActionBinding>& c);
  void Update(const InputState& state);

 protected:
  void OnAttach() override;
  void OnLiveChanged(bool live) override;

 private:
  std::unique_ptr<InputActionSet> set_;
};

}  // namespace engine
