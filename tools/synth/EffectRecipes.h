#pragma once
// EffectRecipes: the table of the game's sound effects — clicks, doors, animals, engines,
// weapons, alarms, jingles — each a short recipe built from tones, noise and filters.

#include <span>

#include "tools/synth/Recipe.h"

namespace synth {

std::span<const Recipe> effectRecipes();

}  // namespace synth
