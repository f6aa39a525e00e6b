// NrbfBytes: builds expected [MS-NRBF] byte streams field by field for the tests, so a fixture
// reads like the record tables it comes from.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class NrbfBytes {
 public:
  NrbfBytes& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  NrbfBytes& Bytes(std::initializer_list<std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values);
    return *this;
  }
  NrbfBytes& Repeat(std::uint8_t value, std::size_t count) {
    bytes_.insert(bytes_.end(), count, value);
    return *this;
  }
  NrbfBytes& Int32(std::int32_t value) {
    return LittleEndian(static_cast<std::uint32_t>(value), 4);
  }
  NrbfBytes& LittleEndian(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
  // LengthPrefixedString, with the length written 7 bits at a time.
  NrbfBytes& String(std::string_view text) {
    std::size_t length = text.size();
    do {
      Byte(static_cast<std::uint8_t>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0)));
      length >>= 7;
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  NrbfBytes& Strings(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) String(text);
    return *this;
  }
  // SerializationHeaderRecord with HeaderId -1 and version 1.0.
  NrbfBytes& Header(std::int32_t rootId = 1) {
    return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0);
  }
  NrbfBytes& Library(std::int32_t id, std::string_view name) {
    return Byte(12).Int32(id).String(name);
  }
  NrbfBytes& StringObject(std::int32_t id, std::string_view text) {
    return Byte(6).Int32(id).String(text);
  }
  NrbfBytes& End() { return Byte(11); }

  // Remembers the current length: the byte offset of whatever is added next.
  NrbfBytes& Mark(std::size_t& offset) {
    offset = bytes_.size();
    return *this;
  }

  const std::vector<std::uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// "00 01 ff" -> {0x00, 0x01, 0xff}; spaces and line breaks are ignored.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  std::string digits;
  for (char c : hex) {
    if (c == ' ' || c == '\n') continue;
    digits += c;
    if (digits.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::strtoul(digits.c_str(), nullptr, 16)));
      digits.clear();
    }
  }
  return bytes;
}

}  // namespace engine::testing
