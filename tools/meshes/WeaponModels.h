// The hero's guns held in first person, in metres in the space of the weapon's node (Pistola,
// Rifle, Francotirador under the camera), +Z along the barrel.
#pragma once

#include <span>

#include "tools/meshes/Recipe.h"

namespace meshes {

std::span<const Recipe> weaponModels();

}  // namespace meshes
