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
#include <set>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/LoadError.h"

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
    Key key{std::type_index(typeid(T)), assetPath};
    if (auto found = cache_.find(key); found != cache_.end())
      return std::static_pointer_cast<const T>(found->second);
    // An asset that needs itself while loading (a template including itself) is an error.
    if (!loading_.insert(key).second)
      throw LoadError(assetPath, "", "'" + assetPath + "' includes itself");
    std::shared_ptr<const T> loaded;
    try {
      loaded = T::LoadAsset(*this, assetPath);
    } catch (...) {
      loading_.erase(key);
      throw;
    }
    loading_.erase(key);
    cache_[key] = loaded;
    return loaded;
  }

  void Clear() { cache_.clear(); }

 private:
  Engine& engine_;
  std::filesystem::path contentRoot_;
  using Key = std::pair<std::type_index, std::string>;
  std::map<Key, std::shared_ptr<const void>> cache_;
  std::set<Key> loading_;
};

}  // namespace engine
