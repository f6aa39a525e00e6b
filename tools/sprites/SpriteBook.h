#pragma once
// SpriteBook: every sprite the generator knows (the HUD's and the adverts' tables), looked up
// by name, drawn and written where the game expects it (OUT/textures/NAME.png).

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/sprites/Recipe.h"

namespace sprites {

class SpriteBook {
 public:
  // The game's sprites, which content/textures holds (the desktop icons are not among them).
  static std::vector<Recipe> all();
  // The recipe of that name (the icons' too), or nullptr.
  static const Recipe* find(std::string_view name);
  static Canvas render(const Recipe& recipe);
  // Path of the recipe's file relative to the output folder.
  static std::filesystem::path relativePath(const Recipe& recipe);
  // Draws the recipe and writes it under outputFolder, creating folders as needed.
  static std::filesystem::path write(const Recipe& recipe,
                                     const std::filesystem::path& outputFolder);
};

}  // namespace sprites
