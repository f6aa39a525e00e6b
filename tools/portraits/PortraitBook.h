// PortraitBook: the speakers whose bubbles show a portrait, each drawn from the speaker's own
// head as the scene dresses it (a three-quarter view of head and shoulders over the bubble's
// colour) and written as OUT/textures/NAME.png. OUT is the content folder the scenes, templates,
// materials and models are read from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/portraits/Recipe.h"

namespace portraits {

class PortraitBook {
 public:
  static constexpr int kSize = 128;

  static std::vector<Recipe> all();
  static const Recipe* find(std::string_view name);
  // RGBA rows of kSize × kSize, top to bottom.
  static std::vector<std::uint8_t> render(const Recipe& recipe,
                                          const std::filesystem::path& content);
  static std::filesystem::path relativePath(const Recipe& recipe);
  static std::filesystem::path write(const Recipe& recipe, const std::filesystem::path& content);
};

}  // namespace portraits
