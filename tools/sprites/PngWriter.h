#pragma once
// PngWriter: encodes a canvas as an RGBA PNG file. The encoder and its settings are fixed, so
// the same canvas always gives the same bytes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/sprites/Canvas.h"

namespace sprites {

class PngWriter {
 public:
  static std::vector<std::uint8_t> encode(const Canvas& canvas);
  // Throws std::runtime_error naming the path when the file cannot be written.
  static void write(const Canvas& canvas, const std::filesystem::path& path);
};

}  // namespace sprites
