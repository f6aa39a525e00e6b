#include <gtest/gtest.h>

#include "engine/locale/Utf16Text.h"

namespace engine {
namespace {

TEST(Utf16Text, CountsUnits) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0},
      {"Hola", 4},
      {"Привет", 6},     // Cyrillic: one unit per letter, two bytes each
      {"Işık ğüşö", 9},  // Turkish letters
      {"a😀b", 4},        // an emoji is a surrogate pair
      {"\xFF"
       "a",
       2},              // an invalid byte counts one unit
      {"\xE2\x82", 2},  // truncated sequence: one per byte
  };
  for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Text::CountUnits(text), units) << text;
}

TEST(Utf16Text, PrefixOfUnits) {
  struct Case {
    std::string text;
    std::size_t units;
    std::string prefix;
  };
  const Case cases[] = {
      {"Привет", 1, "П"},
      {"Привет", 3, "При"},
      {"Işık", 2, "Iş"},
      {"a😀b", 1, "a"},
      {"a😀b", 2, "a"},  // only the high surrogate would fit: held back
      {"a😀b", 3, "a😀"},
      {"a😀b", 4, "a😀b"},
      {"abc", 10, "abc"},
      {"abc", 0, ""},
      {"a\xFFz", 3, "a\xEF\xBF\xBDz"},  // invalid byte becomes U+FFFD
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Text::Prefix(c.text, c.units), c.prefix) << c.text << " " << c.units;
  }
}

}  // namespace
}  // namespace engine
