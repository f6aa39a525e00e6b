/*
 * Turns sprite recipes into PNG files. Recipes come from all or find, and write chains the rest:
 * it works out the path, makes the folders, draws the recipe on a canvas of the recipe's own size
 * and passes that to PngWriter.
 */
#include "tools/sprites/SpriteBook.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/sprites/AdvertSprites.h"
#include "tools/sprites/HudSprites.h"
#include "tools/sprites/IconSprites.h"
#include "tools/sprites/Nivel9Sprites.h"
#include "tools/sprites/PngWriter.h"

namespace sprites {

std::vector<Recipe> SpriteBook::all() {
  std::vector<Recipe> recipes(hudSprites().begin(), hudSprites().end());
  recipes.insert(recipes.end(), advertSprites().begin(), advertSprites().end());
  recipes.insert(recipes.end(), nivel9Sprites().begin(), nivel9Sprites().end());
  return recipes;
}

const Recipe* SpriteBook::find(std::string_view name) {
  // The tables are searched in this order and the first match wins, so a name repeated in a later
  // table stays hidden. The pointer refers to the table's own entry, not a copy.
  for (std::span<const Recipe> table :
       {hudSprites(), advertSprites(), nivel9Sprites(), iconSprites()}) {
    for (const Recipe& recipe : table) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

Canvas SpriteBook::render(const Recipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  recipe.draw(canvas);
  return canvas;
}

std::filesystem::path SpriteBook::relativePath(const Recipe& recipe) {
  // A slash in the name becomes a subfolder: HUD/CheckVerde gives textures/HUD/CheckVerde.png.
  return std::filesystem::path("textures") / (std::string(recipe.name) + ".png");
}

std::filesystem::path SpriteBook::write(const Recipe& recipe,
                                        const std::filesystem::path& outputFolder) {
  const std::filesystem::path path = outputFolder / relativePath(recipe);
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // A folder that already exists sets no error here.
  if (error) {
    throw std::runtime_error("cannot create folder '" + path.parent_path().string() +
                             "': " + error.message());
  }
  PngWriter::write(render(recipe), path);
  return path;
}

}  // namespace sprites
