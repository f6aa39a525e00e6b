// AssetCache loads content files once per Engine and shares them: templates, clips, materials,
// controllers. An asset type T declares where its files live and how to read one:
//   static constexpr const char* kFolder = "clips";  static constexpr const char* kExtension =
//   ".json"; static std::shared_ptr<const T> LoadAsset(AssetCache&, const std::string& assetPath);
//   // throws
// Scene fields of type std::shared_ptr<const T> are written as the asset path without extension.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

class Engine;

class AssetCache {
 public:
  AssetCache(Engine& engine, std::filesystem::path contentRoot)
      : engine_(engine), contentRoot_(std::move(contentRoot)) {}

  Engine& GetEngine() const { return engine_; }
  const std::filesystem::path& ContentRoot() const { return contentRoot_; }
  // content/<folder>/<assetPath><extension>
  std::filesystem::path FileOf(std::string_view folder, std::string_view assetPath,
                               std::string_view extension) const;

  template <class T>
  std::shared_ptr<const T> Load(const std::string& assetPath) {
    auto key = std::make_pair(std::type_index(typeid(T)), assetPath);
    if (auto found = cache_.find(key); found != cache_.end())
      return std::static_pointer_cast<const T>(found->second);
    std::shared_ptr<const T> loaded = T::LoadAsset(*this, assetPath);
    cache_[key] = loaded;
    return loaded;
  }

  void Clear() { cache_.clear(); }

 private:
  Engine& engine_;
  std::filesystem::path contentRoot_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
