/*
 * Puts a component into the input system's list of blockers when it goes live; going live again
 * adds no second entry, and without an input system nothing happens.
 */
#include "engine/input/InputBlocker.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

void InputBlocker::Describe(ClassBuilder<InputBlocker>&) {}

void InputBlocker::OnLiveChanged(bool live) {
  auto* system = GetEngine().FindSystem<InputSystem>();
  if (!live || !system) return;
  auto& list = system->blockers_;
  if (std::find(list.begin(), list.end(), Ref<InputBlocker>(this)) == list.end())
    list.push_back(this);
}

}  // namespace engine
