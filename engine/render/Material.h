// Material is how a surface looks: a colour (with alpha, used when blending is on), an optional
// texture with an offset and tiling in UV units (the texture repeats), and an emission colour
// added after lighting. Material files are content/materials/<path>.json:
//   { "color": "#FF0000", "blend": false, "texture": "walls/brick",
//     "textureOffset": [0.5, 0], "textureScale": [1, 1], "emission": "#000000", "lit": true }
// Every key is optional. Materials are values: renderers share loaded ones and copy them when a
// script changes one of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetCache.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  static constexpr const char* kFolder = "materials";
  static constexpr const char* kExtension = ".json";

  Color color = Color::White();
  bool blend = false;  // alpha blending, drawn after opaque surfaces, far to near
  bool lit = true;     // false: colour and texture as they are, no light or shadow
  std::shared_ptr<const Texture> texture;
  Vec2 textureOffset{0.0f};
  Vec2 textureScale{1.0f};
  Color emission = Color::Black();

  const std::string& AssetPath() const { return assetPath_; }
  // A material of one colour, for code that builds scenes.
  static std::shared_ptr<const Material> OfColor(Color color);
  static std::shared_ptr<const Material> Default();
  static std::shared_ptr<const Material> LoadAsset(AssetCache& cache, const std::string& assetPath);

 private:
  std::string assetPath_;
};

}  // namespace engine
