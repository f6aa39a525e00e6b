#pragma once
// AdvertSprites: the table of the house adverts' pictures, scenes of the game's own world in a
// flat style: the hero's home, the farm and the car race on the hero's computer.

#include <span>

#include "tools/sprites/Recipe.h"

namespace sprites {

std::span<const Recipe> advertSprites();

}  // namespace sprites
