#pragma once
// RecipeBook: every clip the synthesizer knows, looked up by name, rendered to its final
// level and written where the game expects it (OUT/sounds/NAME.wav or OUT/music/NAME.wav).

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

class RecipeBook {
 public:
  static std::vector<Recipe> all();
  // The recipe of that name, or nullptr.
  static const Recipe* find(std::string_view name);
  // The clip, scaled to the recipe's peak.
  static Sound render(const Recipe& recipe);
  // Path of the recipe's file relative to the output folder.
  static std::filesystem::path relativePath(const Recipe& recipe);
  // Renders the recipe and writes it under outputFolder, creating folders as needed.
  static std::filesystem::path write(const Recipe& recipe,
                                     const std::filesystem::path& outputFolder);
};

}  // namespace synth
