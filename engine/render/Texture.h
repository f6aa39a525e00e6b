// Texture is an RGBA image from content/textures/<path>.png (or .jpg through the same loader),
// kept in memory for the renderer to upload on first use. Rows run bottom to top, as texture
// coordinates do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetCache.h"

namespace engine {

class Texture {
 public:
  static constexpr const char* kFolder = "textures";
  static constexpr const char* kExtension = ".png";

  Texture(int width, int height, std::vector<uint8_t> rgba, std::string assetPath = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return rgba_; }
  const std::string& AssetPath() const { return assetPath_; }

  static std::shared_ptr<const Texture> LoadAsset(AssetCache& cache, const std::string& assetPath);

 private:
  int width_, height_;
  std::vector<uint8_t> rgba_;
  std::string assetPath_;
};

}  // namespace engine
