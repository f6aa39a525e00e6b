// NavSurface marks walkable ground: the static colliders (no RigidBody, not triggers) of its
// node and of its descendants are fed to the navigation mesh when a scene loads. Their up-facing
// faces not steeper than the agents' slope limit become floor; everything else in them (walls,
// box sides) blocks.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class NavSurface : public Component {};

}  // namespace engine
