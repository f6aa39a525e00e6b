// The command line shared by the content generators: `TOOL OUT_DIR [NAME]` writes every asset
// of the book (or only the one named) under OUT_DIR and prints each path written. A Book gives
// static all(), find(name) and write(recipe, folder).
#pragma once

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace content_tool {

struct Usage {
  std::string_view tool;      // "synth"
  std::string_view assets;    // "every sound and piece of music", for the usage line
  std::string_view example;   // a NAME, for the usage line
  std::string_view kindName;  // "sound or music", for the error of an unknown NAME
};

template <class Book>
int Run(int argc, char** argv, const Usage& usage) {
  const std::string text = "usage: " + std::string(usage.tool) + " OUT_DIR [NAME]\n  writes " +
                           std::string(usage.assets) + " (or only NAME, e.g. " +
                           std::string(usage.example) + ") under OUT_DIR\n";
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::cout << text;
    return 0;
  }
  // An option is never taken for the output folder.
  if (argc < 2 || argc > 3 || first.starts_with('-')) {
    std::cerr << text;
    return 2;
  }
  const std::filesystem::path outputFolder = argv[1];
  try {
    if (argc == 3) {
      const auto* recipe = Book::find(argv[2]);
      if (recipe == nullptr) {
        std::cerr << usage.tool << ": no " << usage.kindName << " named '" << argv[2] << "'\n";
        return 2;
      }
      std::cout << Book::write(*recipe, outputFolder).string() << '\n';
      return 0;
    }
    for (const auto& recipe : Book::all())
      std::cout << Book::write(recipe, outputFolder).string() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << usage.tool << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace content_tool
