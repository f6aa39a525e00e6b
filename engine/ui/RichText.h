// RichText splits a label's text into runs of one style. Tags: <b>…</b>, <i>…</i>,
// <color=#RRGGBB(AA)>…</color> (or a colour name: white, black, red, green, blue, yellow) and
// <size=N>…</size>. Tags nest; a closing tag ends the innermost open tag of its kind. Anything
// that is not one of these tags (a lone '<', an unknown tag, a bad value, a closing tag with
// nothing open) is kept as plain text, so a typed prefix that ends inside a tag still shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  Color color = Color::White();
  float size = 14.0f;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
  // The text without its tags.
  static std::string PlainText(const std::vector<TextRun>& runs);
};

}  // namespace engine
