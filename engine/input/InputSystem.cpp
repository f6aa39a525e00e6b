#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/ActionBinding.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/KeyBinding.h"

namespace engine {

InputSystem::InputSystem(InputAxesConfig axes) : state_(std::move(axes)) {}

void InputSystem::Track(InputActionSet& set) {
  if (std::find(sets_.begin(), sets_.end(), &set) == sets_.end()) sets_.push_back(&set);
}

void InputSystem::Untrack(InputActionSet& set) {
  std::erase(sets_, &set);
}

void InputSystem::BeginFrame() {
  for (InputActionSet* set : sets_) set->Update(state_);
  std::erase_if(keyBindings_, [](const Ref<KeyBinding>& b) { return !b; });
  std::erase_if(actionBindings_, [](const Ref<ActionBinding>& b) { return !b; });
  // Bindings may start or stop others, so each pass works on a copy.
  auto keys = keyBindings_;
  for (const Ref<KeyBinding>& binding : keys)
    if (binding && binding->IsLive()) binding->Poll(state_);
  auto actions = actionBindings_;
  for (const Ref<ActionBinding>& binding : actions)
    if (binding && binding->IsLive()) binding->Update(state_);
}

InputSystem& InstallInput(Engine& engine, const std::filesystem::path& axesFile) {
  static const bool registered = [] {
    ClassRegistry::Global().Register<KeyBinding>("KeyBinding");
    ClassRegistry::Global().Register<ActionBinding>("ActionBinding");
    return true;
  }();
  (void)registered;
  InputAxesConfig axes = axesFile.empty() ? InputAxesConfig{} : InputAxesConfig::FromFile(axesFile);
  return engine.AddSystem(std::make_unique<InputSystem>(std::move(axes)));
}

}  // namespace engine
