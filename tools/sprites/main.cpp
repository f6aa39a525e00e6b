// sprites OUT_DIR [NAME]: draws every sprite (or the one named) as OUT_DIR/textures/NAME.png.
// The same build always writes the same bytes.

#include <exception>
#include <iostream>
#include <string_view>

#include "tools/sprites/SpriteBook.h"

namespace {

void writeOne(const sprites::Recipe& recipe, const std::filesystem::path& outputFolder) {
  std::cout << sprites::SpriteBook::write(recipe, outputFolder).string() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kUsage =
      "usage: sprites OUT_DIR [NAME]\n"
      "  draws every sprite (or only NAME, e.g. HUD/CheckVerde) under OUT_DIR/textures\n";
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::cout << kUsage;
    return 0;
  }
  // An option is never taken for the output folder.
  if (argc < 2 || argc > 3 || first.starts_with('-')) {
    std::cerr << kUsage;
    return 2;
  }
  const std::filesystem::path outputFolder = argv[1];
  try {
    if (argc == 3) {
      const sprites::Recipe* recipe = sprites::SpriteBook::find(argv[2]);
      if (recipe == nullptr) {
        std::cerr << "sprites: no sprite named '" << argv[2] << "'\n";
        return 2;
      }
      writeOne(*recipe, outputFolder);
      return 0;
    }
    for (const sprites::Recipe& recipe : sprites::SpriteBook::all()) writeOne(recipe, outputFolder);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "sprites: " << error.what() << '\n';
    return 1;
  }
}
