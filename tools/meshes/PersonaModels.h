// The people's hair and clothes laid over the body parts of the person template: each model
// is in the space of the template node it hangs from (named in its recipe), at scale 1.
#pragma once

#include <span>

#include "tools/meshes/Recipe.h"

namespace meshes {

std::span<const Recipe> personaModels();

}  // namespace meshes
