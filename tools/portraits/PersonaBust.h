// PersonaBust gathers the triangles of one person's head, neck and shoulders as the game draws
// them: the person template with the scene instance's overrides (parts switched on or off,
// recoloured, added) applied, each part's primitive or model at its node, coloured by its
// material. Everything is in the person's own space (feet at the origin, facing +Z).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/portraits/Raster.h"

namespace portraits {

struct ShadedTriangle {
  Vec3 corners[3];
  Vec3 normal;  // out of the surface
  Rgb colour;
};

class PersonaBust {
 public:
  // `instance` is the scene node that uses the person template. Throws std::runtime_error
  // naming the file of anything that cannot be read.
  PersonaBust(const std::filesystem::path& content, const nlohmann::json& instance);

  const std::vector<ShadedTriangle>& Triangles() const { return triangles_; }
  // Where the head's node stands.
  Vec3 HeadCentre() const { return head_; }

 private:
  void Walk(const nlohmann::json& node, const std::string& path, const meshes::Transform& parent,
            bool inBust);
  void AddRenderer(const nlohmann::json& renderer, const meshes::Transform& place);
  Rgb MaterialColour(const std::string& material);

  std::filesystem::path content_;
  nlohmann::json overrides_;
  std::vector<ShadedTriangle> triangles_;
  Vec3 head_;
};

// A content file as JSON, comments allowed.
nlohmann::json ReadJson(const std::filesystem::path& file);

}  // namespace portraits
