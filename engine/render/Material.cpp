/*
 * Builds materials from a plain colour or a JSON file and hands them out as pointers to const,
 * since several users may share one. LoadAsset starts from Material's defaults, overlays the keys
 * that are present, then loads the texture through the same cache. A file that cannot be opened or
 * parsed, or a bad field, surfaces as a LoadError with the material's path.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {
namespace {

template <class T>
void ReadKey(const nlohmann::json& file, const char* key, T& out, const std::string& where) {
  // A missing key returns before touching out, so the default stays; a bad value is rethrown with
  // the file and key named.
  auto found = file.find(key);
  if (found == file.end()) return;
  try {
    FieldCodec<T>::Read(*found, out, nullptr);
  } catch (const FieldError& error) {
    throw LoadError(where, "", std::string("\"") + key + "\": " + error.what());
  }
}

}  // namespace

std::shared_ptr<const Material> Material::OfColor(Color color) {
  auto material = std::make_shared<Material>();
  material->color = color;
  // Alpha 0.5 turns blending on here, whereas a material file must set "blend" itself.
  material->blend = color.a < 1.0f;
  return material;
}

std::shared_ptr<const Material> Material::Default() {
  static const auto material = OfColor(Color{0.8f, 0.8f, 0.8f, 1.0f});
  return material;
}

std::shared_ptr<const Material> Material::LoadAsset(AssetCache& cache,
                                                    const std::string& assetPath) {
  auto file = cache.FileOf(kFolder, assetPath, kExtension);
  std::ifstream in(file);
  if (!in) throw LoadError(file.string(), "", "cannot open material file");
  // The flags turn parse exceptions off, so bad JSON comes back as discarded, and let the file
  // hold comments.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
  if (json.is_discarded() || !json.is_object())
    throw LoadError(file.string(), "", "not a JSON object");
  auto material = std::make_shared<Material>();
  const std::string where = file.string();
  ReadKey(json, "color", material->color, where);
  ReadKey(json, "blend", material->blend, where);
  ReadKey(json, "lit", material->lit, where);
  ReadKey(json, "textureOffset", material->textureOffset, where);
  ReadKey(json, "textureScale", material->textureScale, where);
  ReadKey(json, "emission", material->emission, where);
  std::string texture;
  ReadKey(json, "texture", texture, where);
  if (!texture.empty()) {
    try {
      material->texture = cache.Load<Texture>(texture);
    } catch (const LoadError& error) {
      throw LoadError(where, "", "\"texture\": " + std::string(error.what()));
    }
  }
  material->assetPath_ = assetPath;
  return material;
}

}  // namespace engine
