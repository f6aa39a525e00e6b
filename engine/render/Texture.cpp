/*
 * Decodes an image file into a Texture that owns its pixels, throwing LoadError when the file
 * cannot be read.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string assetPath)
    : width_(width), height_(height), rgba_(std::move(rgba)), assetPath_(std::move(assetPath)) {}

std::shared_ptr<const Texture> Texture::LoadAsset(AssetCache& cache, const std::string& assetPath) {
  auto file = cache.FileOf(kFolder, assetPath, kExtension);
  int width = 0, height = 0, channels = 0;
  // Image files start at the top row; flipping gives the bottom-up order.
  stbi_set_flip_vertically_on_load(1);
  // The final 4 forces RGBA whatever the file holds, so the size below is width * height * 4.
  uint8_t* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels)
    throw LoadError(file.string(), "", std::string("cannot read image: ") + stbi_failure_reason());
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture>(width, height, std::move(rgba), assetPath);
}

}  // namespace engine
