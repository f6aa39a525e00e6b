/*
 * Turns table entries into finished files: a recipe is looked up, made, trimmed or rotated at its
 * edges, scaled to its target loudness and written as WAV. The class holds no state; everything
 * comes from the two recipe tables.
 */
#include "tools/synth/RecipeBook.h"

#include <cmath>
#include <limits>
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

// Effects are searched first, so they win if a name is in both tables. The pointer refers to the
// table entry itself.
const Recipe* RecipeBook::find(std::string_view name) {
  for (std::span<const Recipe> table : {effectRecipes(), musicRecipes()}) {
    for (const Recipe& recipe : table) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

double RecipeBook::loudnessTargetDb(const Recipe& recipe) {
  if (isMusic(recipe)) return kMusicLoudnessDb;
  return kEffectLoudnessDb + 20.0 * std::log10(recipe.level / 0.8);
}

// Silence gives minus infinity, which render() tests for.
double RecipeBook::loudnessDb(const Recipe& recipe, const Sound& sound) {
  const double rms = isMusic(recipe) ? sound.rms() : sound.loudestRms(0.1);
  return rms > 0.0 ? 20.0 * std::log10(rms) : -std::numeric_limits<double>::infinity();
}

Sound RecipeBook::render(const Recipe& recipe) {
  Sound sound = recipe.make();
  // A one-shot starts and ends in silence; a loop's edges join each other, and an effect's loop
  // (not a piece of music, which begins at the top of its bar) begins where it is quietest.
  if (!recipe.loops)
    sound.rampEdges(0.005, 0.005);
  else if (!isMusic(recipe))
    sound.startLoopAtQuietest(0.005);
  // Measured after the edges are shaped, so the gain fits the final samples. Music at -24 dB needs
  // 6 dB, a gain of about 2; with a peak of 0.6 that would reach 1.2, so the gain drops to 0.89 /
  // 0.6 = 1.48.
  const double loudness = loudnessDb(recipe, sound);
  // A silent clip is returned as it is, since its gain would be infinite.
  if (!std::isfinite(loudness)) return sound;
  double gain = std::pow(10.0, (loudnessTargetDb(recipe) - loudness) / 20.0);
  if (sound.peak() * gain > kPeakCeiling) gain = kPeakCeiling / sound.peak();
  sound.scale(gain);
  return sound;
}

// The folder follows the shelf, not isMusic(), so MusicaPersecucion goes under sounds.
std::filesystem::path RecipeBook::relativePath(const Recipe& recipe) {
  const char* shelf = recipe.shelf == Shelf::Music ? "music" : "sounds";
  return std::filesystem::path(shelf) / (std::string(recipe.name) + ".wav");
}

std::filesystem::path RecipeBook::write(const Recipe& recipe,
                                        const std::filesystem::path& outputFolder) {
  const std::filesystem::path path = outputFolder / relativePath(recipe);
  std::error_code error;
  // A folder that already exists is not an error.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    throw std::runtime_error("cannot create folder '" + path.parent_path().string() +
                             "': " + error.message());
  }
  WavWriter::write(render(recipe), path);
  return path;
}

}  // namespace synth
