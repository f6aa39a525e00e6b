// JsonFile reads the game's content files (scenes, templates, controllers, adverts, the project
// file): JSON with comments allowed. Whatever is wrong with a file, the reader throws LoadError
// naming the file and, for a syntax error, where in it; no other exception leaves it. Values
// nested deeper than kMaxDepth are refused while parsing, so a hostile file cannot exhaust the
// stack of whatever walks the value later.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonFile {
 public:
  // The content's deepest file nests 18 levels; a node tree a hundred levels deep still fits.
  static constexpr int kMaxDepth = 256;

  static nlohmann::json Read(const std::filesystem::path& file);
  // text is the file's content; file names it in errors.
  static nlohmann::json Parse(std::string_view text, const std::string& file);
};

}  // namespace engine
