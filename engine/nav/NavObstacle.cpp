/*
 * Binds the obstacle's fallback box to its "Center" and "Size" scene fields.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void NavObstacle::Describe(ClassBuilder<NavObstacle>& c) {
  c.Field("Center", &NavObstacle::center_).Field("Size", &NavObstacle::size_);
}

}  // namespace engine
