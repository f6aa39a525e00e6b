/*
 * Loads an input action set for this component and forwards the phases of one action to a
 * configured call. Attaching builds the set, going live enables it and registers the component
 * with the input system, and Update feeds it input state.
 */
#include "engine/input/ActionBinding.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine {

void ActionBinding::Describe(ClassBuilder<ActionBinding>& c) {
  c.Field("Set", &ActionBinding::setName)
      .Field("Action", &ActionBinding::actionName)
      .Field("Call", &ActionBinding::call);
}

void ActionBinding::OnAttach() {
  std::filesystem::path file = GetEngine().Options().contentRoot / "input" / (setName + ".json");
  try {
    set_ = std::make_unique<InputActionSet>(InputActionSet::FromFile(file));
    InputAction& action = set_->Action(actionName);
    for (InputActionPhase phase :
         {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled})
      action.AddListener(
          phase, [this](const InputActionContext& context) { call.Invoke(std::any(context)); });
  } catch (const InputError& failure) {
    log::Error(Node().Path() + ": ActionBinding: " + failure.what());
    // The set may already be loaded when the action lookup throws; dropping it leaves the null
    // that makes OnLiveChanged and Update do nothing.
    set_.reset();
  }
}

void ActionBinding::OnLiveChanged(bool live) {
  if (!set_) return;
  if (live) {
    set_->Enable();
    if (auto* system = GetEngine().FindSystem<InputSystem>()) {
      auto& list = system->actionBindings_;
      // The branch for going out of live leaves the entry in the list, so this search prevents a
      // duplicate next time.
      if (std::find(list.begin(), list.end(), Ref<ActionBinding>(this)) == list.end())
        list.push_back(this);
    }
  } else {
    set_->Disable();
  }
}

void ActionBinding::Update(const InputState& state) {
  if (set_) set_->Update(state);
}

}  // namespace engine
