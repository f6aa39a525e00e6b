/*
 * Joins the effect and music tables into one book; lookup, rendering and writing all work on a
 * Recipe taken from it. Writing a clip settles its path, makes the folder, then renders, scales
 * and encodes it. The class holds no state, so each render builds its clip again.
 */
#include "tools/synth/RecipeBook.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/synth/EffectRecipes.h"
#include "tools/synth/MusicRecipes.h"
#include "tools/synth/WavWriter.h"

namespace synth {

std::vector<Recipe> RecipeBook::all() {
  std::vector<Recipe> recipes(effectRecipes().begin(), effectRecipes().end());
  recipes.insert(recipes.end(), musicRecipes().begin(), musicRecipes().end());
  return recipes;
}

const Recipe* RecipeBook::find(std::string_view name) {
  // Effects are searched before music, so a name standing in both tables would give the effect.
  for (std::span<const Recipe> table : {effectRecipes(), musicRecipes()}) {
    for (const Recipe& recipe : table) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

Sound RecipeBook::render(const Recipe& recipe) {
  Sound sound = recipe.make();
  sound.normalize(recipe.peak);
  return sound;
}

std::filesystem::path RecipeBook::relativePath(const Recipe& recipe) {
  const char* shelf = recipe.shelf == Shelf::Music ? "music" : "sounds";
  return std::filesystem::path(shelf) / (std::string(recipe.name) + ".wav");
}

std::filesystem::path RecipeBook::write(const Recipe& recipe,
                                        const std::filesystem::path& outputFolder) {
  const std::filesystem::path path = outputFolder / relativePath(recipe);
  std::error_code error;
  // A folder that already exists is not an error here, so repeated runs pass. Making it before
  // rendering lets a bad output path fail early.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    throw std::runtime_error("cannot create folder '" + path.parent_path().string() +
                             "': " + error.message());
  }
  WavWriter::write(render(recipe), path);
  return path;
}

}  // namespace synth
