/*
 * Makes triangle meshes, either from formulas for the built-in shapes or from OBJ text. Both
 * routes feed MeshBuilder: vertices first, then triangles by index, with EndSubmesh cutting the
 * index list into material ranges and Take closing the last range, computing the bounds and giving
 * the mesh away. Primitive builds its shapes on the first call and then serves shared pointers
 * from a table. LoadAsset reads a file and passes its text to ParseObj.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <map>
#include <sstream>

namespace engine {
namespace {

// Collects vertices and triangles; every triangle is turned to wind clockwise seen from the side
// its vertex normals point to, so the primitives and OBJ files agree with face culling.
class MeshBuilder {
 public:
  uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_->vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(mesh_->vertices.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_->vertices;
    // In this left-handed world the cross product points to the side from which a, b, c run
    // clockwise. With a = (0,0,0), b = (0,1,0), c = (1,0,0) it is (0,0,-1); if the summed normals
    // point to +Z, the dot product is negative and b and c swap. Zero normals, as from an OBJ file
    // without them, give 0 and keep the given order.
    Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    Vec3 outward = v[a].normal + v[b].normal + v[c].normal;
    // The test is on squared length, so a cross product shorter than 1e-10 is dropped; ParseObj
    // relies on this when it normalises those of the kept triangles.
    if (glm::dot(facing, facing) < 1e-20f) return;  // degenerate (sphere poles)
    if (glm::dot(facing, outward) < 0.0f) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat face centred at `centre` with half extents along `right` and `up`, `rows` by `cols`.
  void Face(Vec3 centre, Vec3 right, Vec3 up, int cells = 1) {
    // Taking up before right gives the outward side: right = +X and up = +Y yield -Z.
    Vec3 normal = glm::normalize(glm::cross(up, right));
    uint32_t first = static_cast<uint32_t>(mesh_->vertices.size());
    for (int row = 0; row <= cells; ++row)
      for (int col = 0; col <= cells; ++col) {
        float u = static_cast<float>(col) / cells, w = static_cast<float>(row) / cells;
        Vertex(centre + right * (2 * u - 1) + up * (2 * w - 1), normal, {u, w});
      }
    for (int row = 0; row < cells; ++row)
      for (int col = 0; col < cells; ++col) {
        // Rows are cells + 1 vertices long. With cells = 1 the only quad is 0, 1, 3, 2, which goes
        // round the edge instead of zigzagging.
        uint32_t i = first + row * (cells + 1) + col;
        Quad(i, i + 1, i + cells + 2, i + cells + 1);
      }
  }
  // A surface of revolution about +Y: profile(t) gives (radius, height, normal radial part,
  // normal y part) for t in [0, 1] from bottom to top.
  template <class Profile>
  void Revolve(int rings, int segments, Profile profile) {
    uint32_t first = static_cast<uint32_t>(mesh_->vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
      float t = static_cast<float>(ring) / rings;
      Vec4 p = profile(t);
      // The last column repeats the first one's place with s = 1 instead of 0; sharing those
      // vertices would squeeze the whole texture backwards into the last segment.
      for (int seg = 0; seg <= segments; ++seg) {
        float s = static_cast<float>(seg) / segments;
        float angle = s * glm::two_pi<float>();
        Vec3 radial{std::sin(angle), 0.0f, std::cos(angle)};
        Vec3 normal = glm::normalize(radial * p.z + Vec3{0, p.w, 0});
        Vertex(radial * p.x + Vec3{0, p.y, 0}, normal, {s, t});
      }
    }
    for (int ring = 0; ring < rings; ++ring)
      for (int seg = 0; seg < segments; ++seg) {
        uint32_t i = first + ring * (segments + 1) + seg;
        Quad(i, i + 1, i + segments + 2, i + segments + 1);
      }
  }
  // The rim has its own vertices, since their normals point along Y while a side wall's point
  // outwards. One loop order serves both caps because Triangle fixes the winding from normalY.
  void Disc(float y, float radius, float normalY, int segments) {
    uint32_t centre = Vertex({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(mesh_->vertices.size());
    for (int seg = 0; seg <= segments; ++seg) {
      float angle = glm::two_pi<float>() * seg / segments;
      Vec2 c{std::sin(angle), std::cos(angle)};
      Vertex({c.x * radius, y, c.y * radius}, {0, normalY, 0}, c * 0.5f + 0.5f);
    }
    for (int seg = 0; seg < segments; ++seg) Triangle(centre, first + seg, first + seg + 1);
  }
  // Closes the index range begun by the previous call (or the start).
  void EndSubmesh() {
    // A new range starts where the last ended: 12 indices, a cut, then 6 more give {0, 12} and
    // {12, 6}. Empty ranges are skipped, so a cut before the first triangle, or two in a row, uses
    // up no material slot.
    uint32_t first = mesh_->submeshes.empty()
                         ? 0
                         : mesh_->submeshes.back().first + mesh_->submeshes.back().count;
    uint32_t count = static_cast<uint32_t>(mesh_->indices.size()) - first;
    if (count > 0) mesh_->submeshes.push_back({first, count});
  }
  std::shared_ptr<Mesh> Take() {
    EndSubmesh();
    Vec3 low{0.0f}, high{0.0f};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    if (!mesh_->vertices.empty()) low = high = mesh_->vertices.front().position;
    for (const auto& v : mesh_->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    mesh_->boundsCentre = (low + high) * 0.5f;
    for (const auto& v : mesh_->vertices)
      mesh_->boundsRadius =
          std::max(mesh_->boundsRadius, glm::distance(v.position, mesh_->boundsCentre));
    // The builder is left without a mesh, so Take must be the last call on it.
    return std::move(mesh_);
  }

 private:
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

// Round shapes: segments around, rings per half sphere.
struct Detail {
  // A sphere uses twice this many rings from pole to pole. With {16, 4} that is 8 steps of 22.5
  // degrees, equal to 360 / 16; with {6, 2} it is 4 steps of 45 against 60.
  int segments, rings;
};
// By MeshDetail; rings as far apart as segments (or closer), so the outline is as even from
// above as from the side.
constexpr Detail kDetails[] = {{16, 4}, {8, 2}, {6, 2}};

std::shared_ptr<const Mesh> BuildPrimitive(PrimitiveShape shape, Detail detail) {
  MeshBuilder b;
  const int kSegments = detail.segments;
  const float pi = glm::pi<float>();
  switch (shape) {
    case PrimitiveShape::Box: {
      // These are half extents. Each call below picks right and up so that the normal points the
      // same way as the centre, and each face has its own four vertices, which keeps the edges
      // hard.
      const Vec3 X{0.5f, 0, 0}, Y{0, 0.5f, 0}, Z{0, 0, 0.5f};
      b.Face(-Z, X, Y);  // front faces the default camera
      b.Face(Z, -X, Y);
      b.Face(X, Z, Y);
      b.Face(-X, -Z, Y);
      b.Face(Y, X, Z);
      b.Face(-Y, X, -Z);
      break;
    }
    case PrimitiveShape::Sphere:
      b.Revolve(2 * detail.rings, kSegments, [pi](float t) {
        float a = (t - 0.5f) * pi;
        return Vec4{0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)};
      });
      break;
    case PrimitiveShape::Capsule:
      // The three pieces must meet: the lower cap ends at radius 0.5 and height -0.5, where the
      // wall begins, and the wall ends at height 0.5, where the upper cap begins. Normals are
      // horizontal at both joins, so shading shows no crease.
      b.Revolve(detail.rings, kSegments, [pi](float t) {  // lower cap
        float a = (t - 1.0f) * pi / 2;
        return Vec4{0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a)};
      });
      b.Revolve(1, kSegments, [](float t) { return Vec4{0.5f, t - 0.5f, 1, 0}; });
      b.Revolve(detail.rings, kSegments, [pi](float t) {  // upper cap
        float a = t * pi / 2;
        return Vec4{0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a)};
      });
      break;
    case PrimitiveShape::Cylinder:
      b.Revolve(1, kSegments, [](float t) { return Vec4{0.5f, 2 * t - 1, 1, 0}; });
      b.Disc(1, 0.5f, 1, kSegments);
      b.Disc(-1, 0.5f, -1, kSegments);
      break;
    case PrimitiveShape::Plane:
      b.Face({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, 10);
      break;
    case PrimitiveShape::Quad:
      b.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
      break;
  }
  auto mesh = b.Take();
  mesh->closed = shape != PrimitiveShape::Plane && shape != PrimitiveShape::Quad;
  return mesh;
}

// "v/vt/vn", "v//vn" or "v" with 1-based or negative (relative) indices.
struct ObjCorner {
  int position = 0, uv = 0, normal = 0;
  auto operator<=>(const ObjCorner&) const = default;
};

// Turns a file index into a zero-based one, or -1 for an omitted field. With 8 entries read so
// far, "3" gives 2 and "-1" gives 7, while "0", "9" and "-9" throw.
int ResolveIndex(const std::string& field, size_t count, const std::string& where) {
  if (field.empty()) return -1;
  int index = 0;
  try {
    index = std::stoi(field);
  } catch (const std::exception&) {
    throw LoadError(where, "", "bad face index '" + field + "'");
  }
  int resolved = index > 0 ? index - 1 : static_cast<int>(count) + index;
  if (index == 0 || resolved < 0 || resolved >= static_cast<int>(count))
    throw LoadError(where, "", "face index " + field + " out of range");
  return resolved;
}

}  // namespace

const std::shared_ptr<const Mesh>& Mesh::Primitive(PrimitiveShape shape, MeshDetail detail) {
  constexpr size_t kDetailCount = std::size(kDetails);
  using Table = std::array<std::shared_ptr<const Mesh>, 6>;
  // Rows follow MeshDetail and columns PrimitiveShape by numeric value, so kDetails and the table
  // size must change with those enums. Flat shapes put one mesh in all rows. The table is static,
  // so returned references stay valid.
  static const std::array<Table, kDetailCount> primitives = [] {
    std::array<Table, kDetailCount> all;
    for (const auto& [name, member] : EnumMembers(PrimitiveShape{})) {
      const auto index = static_cast<size_t>(member);
      all[0][index] = BuildPrimitive(member, kDetails[0]);
      bool round = member == PrimitiveShape::Sphere || member == PrimitiveShape::Capsule ||
                   member == PrimitiveShape::Cylinder;
      for (size_t level = 1; level < kDetailCount; ++level)
        all[level][index] = round ? BuildPrimitive(member, kDetails[level]) : all[0][index];
    }
    return all;
  }();
  return primitives[static_cast<size_t>(detail)][static_cast<size_t>(shape)];
}

std::shared_ptr<const Mesh> Mesh::ParseObj(const std::string& text, const std::string& origin) {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  MeshBuilder builder;
  std::map<ObjCorner, uint32_t> corners;
  std::istringstream lines(text);
  std::string line;
  for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
    std::istringstream in(line);
    std::string record;
    in >> record;
    const std::string where = origin + ":" + std::to_string(lineNumber);
    auto readFloats = [&](int n) {
      Vec3 value{0.0f};
      for (int i = 0; i < n; ++i)
        if (!(in >> value[i]))
          throw LoadError(where, "", "expected " + std::to_string(n) + " numbers");
      return value;
    };
    if (record == "v") {
      positions.push_back(readFloats(3));
    } else if (record == "vn") {
      normals.push_back(readFloats(3));
    } else if (record == "vt") {
      uvs.push_back(Vec2(readFloats(2)));
    } else if (record == "usemtl") {
      // The material name is not read: slots go by the order in which ranges appear.
      builder.EndSubmesh();
    } else if (record == "f") {
      std::vector<uint32_t> face;
      std::string token;
      while (in >> token) {
        std::string fields[3];
        std::istringstream parts(token);
        for (auto& field : fields)
          if (!std::getline(parts, field, '/')) break;
        ObjCorner key{ResolveIndex(fields[0], positions.size(), where),
                      ResolveIndex(fields[1], uvs.size(), where),
                      ResolveIndex(fields[2], normals.size(), where)};
        if (key.position < 0) throw LoadError(where, "", "face corner without a position");
        // A position, uv and normal triple seen before reuses its vertex; the 0 is only a
        // placeholder until Vertex returns the real index.
        auto [found, added] = corners.try_emplace(key, 0);
        if (added)
          found->second = builder.Vertex(positions[key.position],
                                         key.normal >= 0 ? normals[key.normal] : Vec3{0.0f},
                                         key.uv >= 0 ? uvs[key.uv] : Vec2{0.0f});
        face.push_back(found->second);
      }
      if (face.size() < 3) throw LoadError(where, "", "a face needs at least three corners");
      // Corners 0, 1, 2, 3 become 0 1 2 and 0 2 3, a fan that fits convex polygons.
      for (size_t i = 1; i + 1 < face.size(); ++i) builder.Triangle(face[0], face[i], face[i + 1]);
    }
  }
  auto mesh = builder.Take();
  if (mesh->indices.empty()) throw LoadError(origin, "", "no faces");
  // Corners without a normal take the face normal, as wound in the file.
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    MeshVertex* v[3] = {&mesh->vertices[mesh->indices[i]], &mesh->vertices[mesh->indices[i + 1]],
                        &mesh->vertices[mesh->indices[i + 2]]};
    Vec3 facing = glm::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
    for (MeshVertex* corner : v)
      if (corner->normal == Vec3{0.0f}) corner->normal = glm::normalize(facing);
  }
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::LoadAsset(AssetCache& cache, const std::string& assetPath) {
  auto file = cache.FileOf(kFolder, assetPath, kExtension);
  std::ifstream in(file);
  if (!in) throw LoadError(file.string(), "", "cannot open mesh file");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = ParseObj(text.str(), file.string());
  // ParseObj returns a const mesh, so a copy is made to set its path.
  auto mesh = std::make_shared<Mesh>(*parsed);
  mesh->assetPath_ = assetPath;
  return mesh;
}

}  // namespace engine
