// ModelBook: every model the generator builds, found by name, and written as
// OUT/meshes/NAME.obj.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/meshes/Recipe.h"

namespace meshes {

class ModelBook {
 public:
  static std::vector<Recipe> all();
  static const Recipe* find(std::string_view name);
  static MeshBuilder build(const Recipe& recipe);
  static std::string text(const Recipe& recipe);
  static std::filesystem::path relativePath(const Recipe& recipe);
  static std::filesystem::path write(const Recipe& recipe,
                                     const std::filesystem::path& outputFolder);
};

}  // namespace meshes
