#pragma once
// IconSprites: the game's icon in the sizes desktops and web pages look for ("Icono/16" ...
// "Icono/512"),
// one drawing scaled to each. They are not game content: the package build draws them into its
// own folder, so SpriteBook::all() leaves them out and find() knows them.

#include <span>

#include "tools/sprites/Recipe.h"

namespace sprites {

std::span<const Recipe> iconSprites();

}  // namespace sprites
