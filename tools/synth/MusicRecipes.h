#pragma once
// MusicRecipes: the table of the game's pieces of music — the level themes and the chase —
// each a seamless loop written as note tracks for the Sequencer.

#include <span>

#include "tools/synth/Recipe.h"

namespace synth {

std::span<const Recipe> musicRecipes();

}  // namespace synth
