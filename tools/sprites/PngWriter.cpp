/*
 * Turns a canvas into PNG bytes in memory with stb_image_write, then saves them with a stream.
 * This source holds the library's implementation, which a program may define only once.
 */
#include "tools/sprites/PngWriter.h"

#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace sprites {
namespace {

// Appends, so the result is right however many pieces the encoder delivers.
void appendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::vector<std::uint8_t> PngWriter::encode(const Canvas& canvas) {
  const std::vector<std::uint8_t> pixels = canvas.rgba();
  std::vector<std::uint8_t> bytes;
  if (!stbi_write_png_to_func(appendBytes, &bytes, canvas.width(), canvas.height(), 4,
                              pixels.data(), canvas.width() * 4)) {
    throw std::runtime_error("cannot encode a PNG picture");
  }
  return bytes;
}

void PngWriter::write(const Canvas& canvas, const std::filesystem::path& path) {
  // Encoding comes before opening: if it throws, an existing file is not yet truncated.
  const std::vector<std::uint8_t> bytes = encode(canvas);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Also catches a failed open, since the stream stays in its failed state.
  if (!file) throw std::runtime_error("cannot write '" + path.string() + "'");
}

}  // namespace sprites
