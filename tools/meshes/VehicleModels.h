// The vehicles' bodies and wheels. Each fills the unit box of the primitive it replaces on its
// node (a box's -0.5..0.5 on every axis, a cylinder's radius 0.5 and height -1..1 along Y), so
// the node's position, scale and collider stay as they were.
#pragma once

#include <span>

#include "tools/meshes/Recipe.h"

namespace meshes {

std::span<const Recipe> vehicleModels();

}  // namespace meshes
