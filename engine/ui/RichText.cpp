/*
 * Splits tagged text into runs of equal style in one left-to-right scan. At each '<' the scan
 * tries the text up to the next '>' as a tag. An accepted tag changes the list of open tags, and
 * the current style is rebuilt from that list; a refused one goes out as ordinary characters. A
 * character joins the last run while that run's style equals the current one, so a tag that
 * changes nothing does not split a run. A parser serves one parse, because its runs are moved out
 * at the end.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// An open tag and the style value it sets (only its own kind's member is used).
struct OpenTag {
  TagKind kind;
  TextStyle value;
};

std::optional<Color> ParseColorValue(std::string_view value) {
  if (value == "white") return Color::White();
  if (value == "black") return Color::Black();
  if (value == "red") return Color::Red();
  if (value == "green") return Color::Green();
  if (value == "blue") return Color::Blue();
  if (value == "yellow") return Color::Yellow();
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give i = 0 to 2 and leave alpha at 1; nine also fill alpha. "#FF8000" becomes
  // 1, 128/255, 0, 1.
  for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
    unsigned byte = 0;
    auto digits = value.substr(1 + i * 2, 2);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, byte, 16);
    // from_chars stops at the first character that is not a hex digit, so "1G" would pass as 1
    // without the check on end.
    if (error != std::errc() || end != digits.data() + 2) return std::nullopt;
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSizeValue(std::string_view value) {
  float size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be used up: "12px" reads 12 but stops at 'p' and is refused.
  if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

class Parser {
 public:
  explicit Parser(const TextStyle& base) : base_(base), style_(base) {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        size_t close = text.find('>', i);
        // After a refusal only the '<' is copied and the scan goes on with the next character. In
        // "a<<b>" the first try, "<b", fails, and the second '<' still opens bold.
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      Append(text[i]);
      ++i;
    }
    return std::move(runs_);
  }

 private:
  static std::optional<TagKind> KindOf(std::string_view name) {
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    return std::nullopt;
  }

  bool ApplyTag(std::string_view tag) {
    if (!tag.empty() && tag[0] == '/') return Close(tag.substr(1));
    std::string_view name = tag, value;
    bool hasValue = false;
    if (size_t equals = tag.find('='); equals != std::string_view::npos) {
      name = tag.substr(0, equals);
      value = tag.substr(equals + 1);
      hasValue = true;
    }
    auto kind = KindOf(name);
    if (!kind) return false;
    OpenTag open{*kind, {}};
    switch (*kind) {
      case TagKind::Bold:
      case TagKind::Italic:
        if (hasValue) return false;
        break;
      case TagKind::Color: {
        // Without an '=' the value is empty and is refused, so a bare "<color>" stays text.
        auto color = ParseColorValue(value);
        if (!color) return false;
        open.value.color = *color;
        break;
      }
      case TagKind::Size: {
        auto size = ParseSizeValue(value);
        if (!size) return false;
        open.value.size = *size;
        break;
      }
    }
    open_.push_back(open);
    Restyle();
    return true;
  }

  bool Close(std::string_view name) {
    auto kind = KindOf(name);
    if (!kind) return false;
    // Tags of other kinds opened later stay open: in "<b><i>x</b>y" the y is still italic.
    for (size_t i = open_.size(); i-- > 0;) {
      if (open_[i].kind != *kind) continue;
      open_.erase(open_.begin() + static_cast<long>(i));
      Restyle();
      return true;
    }
    return false;
  }

  // Rebuilds from the base in opening order, so the later tag of a kind wins and closing it brings
  // back the outer one: size 30 inside size 20 returns to 20.
  void Restyle() {
    style_ = base_;
    for (const OpenTag& tag : open_) {
      switch (tag.kind) {
        case TagKind::Bold:
          style_.bold = true;
          break;
        case TagKind::Italic:
          style_.italic = true;
          break;
        case TagKind::Color:
          style_.color = tag.value.color;
          break;
        case TagKind::Size:
          style_.size = tag.value.size;
          break;
      }
    }
  }

  void Append(char c) {
    if (runs_.empty() || !(runs_.back().style == style_)) runs_.push_back({"", style_});
    runs_.back().text.push_back(c);
  }

  TextStyle base_;
  TextStyle style_;
  std::vector<OpenTag> open_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
  return Parser(base).Run(text);
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
  std::string plain;
  for (const TextRun& run : runs) plain += run.text;
  return plain;
}

}  // namespace engine
