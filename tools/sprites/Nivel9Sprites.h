#pragma once
// Nivel9Sprites: the pictures of the history exam's side-scrolling run — the runner (drawn in
// light tones, tinted per character by its animations), his ruler, three enemies from history,
// coins, flags, the finish, obstacles, the ground, temple columns, clouds, the portal, the
// explosion and the spawn marker. Drawn in their own colours unless said otherwise.

#include <span>

#include "tools/sprites/Recipe.h"

namespace sprites {

std::span<const Recipe> nivel9Sprites();

}  // namespace sprites
