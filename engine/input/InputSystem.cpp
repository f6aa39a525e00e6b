#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/ActionBinding.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputBlocker.h"
#include "engine/input/KeyBinding.h"

namespace engine {

InputSystem::InputSystem(InputAxesConfig axes) : state_(std::move(axes)) {}

void InputSystem::Track(InputActionSet& set) {
  // A set listed twice would be updated twice per frame. The pointers are not owned, so untrack a
  // set before destroying it.
  if (std::find(sets_.begin(), sets_.end(), &set) == sets_.end()) sets_.push_back(&set);
}

void InputSystem::Untrack(InputActionSet& set) {
  std::erase(sets_, &set);
}

bool InputSystem::Blocked() const {
  return std::any_of(blockers_.begin(), blockers_.end(),
                     [](const Ref<InputBlocker>& b) { return b && b->IsLive(); });
}

void InputSystem::BeginFrame() {
  std::erase_if(keyBindings_, [](const Ref<KeyBinding>& b) { return !b; });
  std::erase_if(actionBindings_, [](const Ref<ActionBinding>& b) { return !b; });
  std::erase_if(blockers_, [](const Ref<InputBlocker>& b) { return !b; });
  // A frame that begins blocked belongs to the panel, the press that closes it included.
  if (Blocked()) {
    PollKeyBindings(true);
    state_.DiscardFrame();
    for (InputActionSet* set : sets_) set->Update(state_);
    return;
  }
  for (InputActionSet* set : sets_) set->Update(state_);
  PollKeyBindings(false);
  // Bindings may start or stop others, so each pass works on a copy.
  auto actions = actionBindings_;
  for (const Ref<ActionBinding>& binding : actions)
    if (binding && binding->IsLive()) binding->Update(state_);
  // A binding that opened a blocking panel (the pause key) keeps the rest of the frame from
  // scripts too.
  if (Blocked()) state_.DiscardFrame();
}

void InputSystem::PollKeyBindings(bool onlyWhileBlocked) {
  auto keys = keyBindings_;
  for (const Ref<KeyBinding>& binding : keys)
    if (binding && binding->IsLive() && (!onlyWhileBlocked || binding->whileBlocked))
      binding->Poll(state_);
}

InputSystem& InstallInput(Engine& engine, const std::filesystem::path& axesFile) {
  static const bool registered = [] {
    ClassRegistry::Global().Register<KeyBinding>("KeyBinding");
    ClassRegistry::Global().Register<ActionBinding>("ActionBinding");
    ClassRegistry::Global().Register<InputBlocker>("InputBlocker");
    return true;
  }();
  (void)registered;
  InputAxesConfig axes = axesFile.empty() ? InputAxesConfig{} : InputAxesConfig::FromFile(axesFile);
  return engine.AddSystem(std::make_unique<InputSystem>(std::move(axes)));
}

}  // namespace engine
