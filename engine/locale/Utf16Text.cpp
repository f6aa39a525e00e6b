/*
 * Walks UTF-8 text one character at a time to measure or cut it in UTF-16 code units. Both public
 * functions step through DecodeAt, so they agree on where characters start and what each one
 * costs. A malformed sequence advances one byte, and decoding resumes at the byte after it.
 */
#include "engine/locale/Utf16Text.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct DecodedChar {
  std::size_t bytes;  // length of the sequence, 1 for an invalid byte
  std::size_t units;  // UTF-16 units it needs
  bool valid;
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// pos must be inside text, since the lead byte is read unchecked.
DecodedChar DecodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {1, 1, true};
  std::size_t length;
  char32_t codePoint;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return {1, 1, false};
  }
  if (pos + length > text.size()) return {1, 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return {1, 1, false};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Indexed by sequence length. The bytes C0 80 decode to 0, below the 0x80 a two-byte sequence
  // must reach, so each of them counts as one bad byte.
  static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = codePoint < kSmallestOfLength[length];
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) return {1, 1, false};
  return {length, codePoint >= 0x10000 ? 2u : 1u, true};
}

}  // namespace

std::size_t Utf16Text::CountUnits(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const DecodedChar c = DecodeAt(utf8, pos);
    units += c.units;
    pos += c.bytes;
  }
  return units;
}

std::string Utf16Text::Prefix(std::string_view utf8, std::size_t units) {
  std::string prefix;
  std::size_t taken = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const DecodedChar c = DecodeAt(utf8, pos);
    // A character is taken whole or not at all: with units = 2, "a" followed by an emoji gives
    // just "a", because 1 + 2 exceeds 2.
    if (taken + c.units > units) break;
    if (c.valid) {
      prefix.append(utf8.substr(pos, c.bytes));
    } else {
      prefix.append(kReplacement);
    }
    taken += c.units;
    pos += c.bytes;
  }
  return prefix;
}

}  // namespace engine
