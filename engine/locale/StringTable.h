#pragma once

// One string table: texts by entry key, one column per locale. Built from CSV whose header is
// "key" followed by locale codes (normally key,en,es,fr,de,pt,ru,tr; the locale columns may come
// in any order and a missing column reads as empty). Blank lines are skipped; a repeated key keeps
// its first row and logs a warning.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class StringTable {
 public:
  // Throws CsvError naming fileName and the line for malformed CSV, a bad header, a row whose
  // field count differs from the header's, or a row with text but no key.
  static StringTable FromCsv(std::string_view text, std::string_view fileName);

  // The text of key in the locale at localeIndex (see AvailableLocales), or nullptr when the key
  // is absent or that cell is empty.
  const std::string* Find(std::string_view key, int localeIndex) const;

  bool Contains(std::string_view key) const;
  std::size_t size() const { return rows_.size(); }

 private:
  // Transparent hashing so lookups by string_view do not allocate.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>> rows_;
};

}  // namespace engine
