// A solid collision as a script receives it in OnContact.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class SceneNode;

struct Contact {
  Ref<SceneNode> other;
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // points from the other body toward this one
  Vec3 relativeVelocity{0.0f};
};

}  // namespace engine
