#pragma once
// HudSprites: the table of the HUD's and the dialogues' pictures — checks, joystick, button
// icons, panel and bubble frames. They are drawn white or in light greys wherever the HUD tints
// them with an Image colour, so that one picture serves every tint.

#include <span>

#include "tools/sprites/Recipe.h"

namespace sprites {

std::span<const Recipe> hudSprites();

}  // namespace sprites
