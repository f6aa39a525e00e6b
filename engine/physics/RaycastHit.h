// What a physics query reports about one shape it met, and the options every query takes.
#pragma once

#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class SceneNode;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // the surface normal, facing the query's origin
  float distance = 0.0f;          // along the (normalized) direction, in world units
  Ref<Collider> collider;
  Ref<SceneNode> node;      // the collider's node
  Ref<SceneNode> bodyNode;  // the node of the RigidBody it belongs to; none for static shapes
};

struct QueryOptions {
  LayerMask layers = LayerTable::DefaultQueryMask();
  bool includeTriggers = true;
};

}  // namespace engine
