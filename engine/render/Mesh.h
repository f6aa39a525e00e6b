// Mesh is triangle geometry in a node's local space: the built-in primitives (box, sphere,
// capsule, cylinder, plane, quad; unit sized and centred like their colliders) and Wavefront OBJ
// files under content/meshes/. Triangles wind clockwise seen from outside, as the left-handed
// world is drawn.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetCache.h"
#include "engine/math/Types.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// How finely a round primitive (sphere, capsule, cylinder) is cut into facets: Fine for what
// fills much of the view, Coarse and Coarsest for what covers few pixels and for shadows.
// Boxes, planes and quads are the same at every detail.
enum class MeshDetail { Fine, Coarse, Coarsest };

constexpr auto EnumMembers(PrimitiveShape) {
  return std::array{std::pair{"Box", PrimitiveShape::Box},
                    std::pair{"Sphere", PrimitiveShape::Sphere},
                    std::pair{"Capsule", PrimitiveShape::Capsule},
                    std::pair{"Cylinder", PrimitiveShape::Cylinder},
                    std::pair{"Plane", PrimitiveShape::Plane},
                    std::pair{"Quad", PrimitiveShape::Quad}};
}

class Mesh {
 public:
  static constexpr const char* kFolder = "meshes";
  static constexpr const char* kExtension = ".obj";

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Index ranges drawn with material slots 0, 1, ... (OBJ "usemtl" starts the next one).
  struct Submesh {
    uint32_t first = 0, count = 0;
  };
  std::vector<Submesh> submeshes;
  // A sphere around every vertex, in local space.
  Vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;
  // Every triangle's back is hidden inside the mesh (a solid primitive), so faces turned away
  // from a view can be skipped, shadow maps included.
  bool closed = false;

  const std::string& AssetPath() const { return assetPath_; }

  // Shared, built once: box 1×1×1, sphere diameter 1, capsule height 2 and diameter 1, cylinder
  // height 2 and diameter 1, plane 10×10 facing +Y, quad 1×1 facing −Z (towards a default camera).
  static const std::shared_ptr<const Mesh>& Primitive(PrimitiveShape shape,
                                                      MeshDetail detail = MeshDetail::Fine);
  // Reads positions, normals, texture coordinates and polygon faces (fanned into triangles).
  // Throws LoadError naming the file and line of a bad record.
  static std::shared_ptr<const Mesh> ParseObj(const std::string& text, const std::string& origin);
  static std::shared_ptr<const Mesh> LoadAsset(AssetCache& cache, const std::string& assetPath);

 private:
  std::string assetPath_;
};

}  // namespace engine
