// Props in the unit space of the primitive they replace on their node (see VehicleModels.h).
#pragma once

#include <span>

#include "tools/meshes/Recipe.h"

namespace meshes {

std::span<const Recipe> propModels();

}  // namespace meshes
