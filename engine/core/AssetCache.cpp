/*
 * Builds an asset's file path under the content root, as plain joining with no check that it
 * exists.
 */
#include "engine/core/AssetCache.h"

namespace engine {

std::filesystem::path AssetCache::FileOf(std::string_view folder, std::string_view assetPath,
                                         std::string_view extension) const {
  // The extension is appended as text, so "door.old" with ".json" gives "door.old.json" and keeps
  // its own dot.
  return contentRoot_ / folder / (std::string(assetPath) + std::string(extension));
}

}  // namespace engine
