#pragma once

// Counting typed text the way the game's rules count characters: in UTF-16 code units. A letter
// of the Basic Multilingual Plane (Latin, Cyrillic, Turkish ...) is one unit; a character beyond
// it (most emoji) is two, a surrogate pair.
//
// Invalid UTF-8 (a stray continuation byte, a truncated or overlong sequence) counts one unit per
// bad byte and comes out of Prefix as U+FFFD, so a label never receives broken UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf16Text {
 public:
  static std::size_t CountUnits(std::string_view utf8);

  // The UTF-8 of the first `units` UTF-16 units of utf8. When the cut falls between the two
  // halves of a surrogate pair, the character is held back: its high surrogate alone would not
  // display.
  static std::string Prefix(std::string_view utf8, std::size_t units);
};

}  // namespace engine
