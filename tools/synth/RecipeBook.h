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
  // The clip, scaled to the loudness of its kind (see Recipe.h).
  static Sound render(const Recipe& recipe);
  // Music is every piece whose name says so ("Musica..."), wherever it is written.
  static bool isMusic(const Recipe& recipe) { return recipe.name.starts_with("Musica"); }
  static double loudnessTargetDb(const Recipe& recipe);
  // The loudness of a clip of this recipe as the target measures it, in dBFS.
  static double loudnessDb(const Recipe& recipe, const Sound& sound);
  // Path of the recipe's file relative to the output folder.
  static std::filesystem::path relativePath(const Recipe& recipe);
  // Renders the recipe and writes it under outputFolder, creating folders as needed.
  static std::filesystem::path write(const Recipe& recipe,
                                     const std::filesystem::path& outputFolder);
};

}  // namespace synth
