// RenderComponent is the base of the render components that the RenderSystem keeps a list of,
// from the moment they are attached to a node until they are detached, so that a frame finds
// them without walking the scene: meshes, sprites, lights, particle effects, trails and follow
// cameras. The lists hold live and switched-off components alike, in the order they came.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

template <class Self>
class RenderComponent : public Component {
 protected:
  void OnAttach() override {
    if (auto* system = GetEngine().template FindSystem<RenderSystem>())
      system->Track(static_cast<Self&>(*this));
  }
  void OnDetach() override {
    if (auto* system = GetEngine().template FindSystem<RenderSystem>())
      system->Untrack(static_cast<Self&>(*this));
  }
};

}  // namespace engine
