// synth OUT_DIR [NAME]: writes every clip (or the one named) as OUT_DIR/sounds/NAME.wav or
// OUT_DIR/music/NAME.wav. The same build always writes the same bytes.

#include <exception>
#include <iostream>
#include <string_view>

#include "tools/synth/RecipeBook.h"

namespace {

int writeOne(const synth::Recipe& recipe, const std::filesystem::path& outputFolder) {
  const std::filesystem::path path = synth::RecipeBook::write(recipe, outputFolder);
  std::cout << path.string() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kUsage =
      "usage: synth OUT_DIR [NAME]\n"
      "  writes every sound and piece of music (or only NAME) under OUT_DIR\n";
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
      const synth::Recipe* recipe = synth::RecipeBook::find(argv[2]);
      if (recipe == nullptr) {
        std::cerr << "synth: no sound or music named '" << argv[2] << "'\n";
        return 2;
      }
      return writeOne(*recipe, outputFolder);
    }
    for (const synth::Recipe& recipe : synth::RecipeBook::all()) writeOne(recipe, outputFolder);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
  }
}
