/*
 * Turns a person's JSON node tree into coloured triangles. The constructor reads the template and
 * starts Walk at its root; Walk goes down the tree multiplying transforms, looks up each node's
 * override by its path, and hands the renderers of the parts wanted to AddRenderer. That one
 * fetches local triangles from Primitive or Model, places them and colours them through
 * MaterialColour. triangles_ and head_ fill up during the walk, so both are complete once the
 * constructor returns. overrides_ is read at each depth and swapped out for a while under parts
 * the instance adds.
 */
#include "tools/portraits/PersonaBust.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace portraits {
namespace {

using meshes::Transform;

constexpr double kPi = 3.14159265358979323846;
// The parts drawn: the torso and what hangs from it, without the forearms.
constexpr const char* kBust = "Caderas/Torso";

// An absent value arrives here as null and so takes the fallback, as does an array that doesn't
// hold exactly three elements.
Vec3 ToVec3(const nlohmann::json& value, Vec3 fallback) {
  if (!value.is_array() || value.size() != 3) return fallback;
  return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>()};
}

// The rightmost factor acts first: a point is scaled, turned about Z, X and Y, then moved. The
// scale falls back to 1, not 0, so a node without one keeps its size.
Transform NodeTransform(const nlohmann::json& node) {
  const Vec3 position = ToVec3(node.value("position", nlohmann::json()), {0, 0, 0});
  const Vec3 rotation = ToVec3(node.value("rotation", nlohmann::json()), {0, 0, 0});
  const Vec3 scale = ToVec3(node.value("scale", nlohmann::json()), {1, 1, 1});
  // The engine turns Euler angles as Ry·Rx·Rz.
  return Transform::Translate(position) * Transform::RotateY(rotation.y) *
         Transform::RotateX(rotation.x) * Transform::RotateZ(rotation.z) * Transform::Scale(scale);
}

struct LocalTriangle {
  Vec3 a, b, c;
  Vec3 normal;
  // Index into the renderer's Materials list; the primitives use slot 0 throughout.
  int slot;
};

// The unit primitives as the engine sizes them (box 1, sphere diameter 1, cylinder and capsule
// radius 0.5 and height 2), as triangles whose normals point away from the centre.
std::vector<LocalTriangle> Primitive(const std::string& shape) {
  std::vector<LocalTriangle> out;
  // The corners may come in either order: the normal is flipped when it points from the triangle's
  // middle towards `inside`, so callers only need a point that lies behind the face.
  auto add = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    Vec3 n = (b - a).cross(c - a).normalized();
    if (n.dot((a + b + c) * (1.0 / 3) - inside) < 0) n = -n;
    out.push_back({a, b, c, n, 0});
  };
  auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside) {
    add(a, b, c, inside);
    add(a, c, d, inside);
  };
  constexpr int kSides = 16, kRings = 10;
  auto around = [](int i) { return 2 * kPi * i / kSides; };
  if (shape == "Box") {
    // Six faces, one per axis and side. The other two coordinates follow the axis cyclically: with
    // axis 1 and side 0.5, y is 0.5, u goes to z and v to x, which gives the top face.
    for (int axis = 0; axis < 3; ++axis)
      for (double side : {-0.5, 0.5}) {
        auto corner = [&](double u, double v) {
          double c[3];
          c[axis] = side;
          c[(axis + 1) % 3] = u;
          c[(axis + 2) % 3] = v;
          return Vec3{c[0], c[1], c[2]};
        };
        quad(corner(-0.5, -0.5), corner(0.5, -0.5), corner(0.5, 0.5), corner(-0.5, 0.5), {0, 0, 0});
      }
  } else if (shape == "Cylinder") {
    // Each step adds two wall triangles and one for each cap. For the last one around(16) is a
    // full turn, which closes the ring.
    for (int i = 0; i < kSides; ++i) {
      const Vec3 p0{0.5 * std::sin(around(i)), 0, 0.5 * std::cos(around(i))};
      const Vec3 p1{0.5 * std::sin(around(i + 1)), 0, 0.5 * std::cos(around(i + 1))};
      quad(p0 + Vec3{0, -1, 0}, p1 + Vec3{0, -1, 0}, p1 + Vec3{0, 1, 0}, p0 + Vec3{0, 1, 0},
           {0, 0, 0});
      add({0, 1, 0}, p0 + Vec3{0, 1, 0}, p1 + Vec3{0, 1, 0}, {0, 0, 0});
      add({0, -1, 0}, p0 + Vec3{0, -1, 0}, p1 + Vec3{0, -1, 0}, {0, 0, 0});
    }
  } else if (shape == "Sphere" || shape == "Capsule") {
    // A capsule is a sphere whose halves are pulled 0.5 apart, joined by a band.
    const double stretch = shape == "Capsule" ? 0.5 : 0;
    auto point = [&](int ring, int side, double shift) {
      const double polar = kPi * ring / kRings;
      return Vec3{0.5 * std::sin(polar) * std::sin(around(side)), 0.5 * std::cos(polar) + shift,
                  0.5 * std::sin(polar) * std::cos(around(side))};
    };
    // Rings run from the top pole down. Rings 0 to 4 are moved up by the stretch and 5 to 9 down,
    // so a capsule reaches from 0.5 + 0.5 = 1 to -1. The inside point moves with its half, so
    // normals are judged from that half's own centre.
    for (int ring = 0; ring < kRings; ++ring)
      for (int side = 0; side < kSides; ++side) {
        const double shift = ring < kRings / 2 ? stretch : -stretch;
        quad(point(ring, side, shift), point(ring, side + 1, shift),
             point(ring + 1, side + 1, shift), point(ring + 1, side, shift), {0, shift, 0});
      }
    // The band spans y from -0.5 to 0.5 at the equator's radius; a sphere has no gap there to
    // fill.
    if (stretch > 0)
      for (int side = 0; side < kSides; ++side)
        quad(point(kRings / 2, side, stretch), point(kRings / 2, side + 1, stretch),
             point(kRings / 2, side + 1, -stretch), point(kRings / 2, side, -stretch), {0, 0, 0});
  }
  // A shape name not handled above gives an empty list, so its part draws nothing.
  return out;
}

// The faces of an OBJ file, each with the slot of its "usemtl" group and the normal the file
// gives its corners.
std::vector<LocalTriangle> Model(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open the model");
  std::vector<Vec3> positions, normals;
  std::vector<LocalTriangle> out;
  // Starts one below the first slot because each usemtl line adds one. Faces that come before the
  // first such line are put in slot 0 by the max below.
  int slot = -1;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string record;
    words >> record;
    if (record == "v" || record == "vn") {
      Vec3 v;
      words >> v.x >> v.y >> v.z;
      (record == "v" ? positions : normals).push_back(v);
    } else if (record == "usemtl") {
      // Slots count usemtl lines in file order and ignore the name, so a renderer's Materials must
      // be listed in that same order.
      ++slot;
    } else if (record == "f") {
      std::vector<std::pair<int, int>> corners;
      for (std::string token; words >> token;) {
        // OBJ indices count from 1, the vectors from 0: "7//3" becomes position 6 and normal 2,
        // and a plain "7" becomes position 6 with -1 for no normal.
        const auto slash = token.find("//");
        corners.push_back(
            {std::stoi(token.substr(0, slash)) - 1,
             slash == std::string::npos ? -1 : std::stoi(token.substr(slash + 2)) - 1});
      }
      // A face with more than three corners is cut into a fan from its first: four corners give
      // 0,1,2 and 0,2,3. Each triangle gets one flat normal, the normalised sum of its corners'
      // normals.
      for (size_t i = 1; i + 1 < corners.size(); ++i) {
        Vec3 n;
        for (size_t k : {size_t(0), i, i + 1})
          if (corners[k].second >= 0) n = n + normals.at(corners[k].second);
        out.push_back({positions.at(corners[0].first), positions.at(corners[i].first),
                       positions.at(corners[i + 1].first), n.normalized(), std::max(slot, 0)});
      }
    }
  }
  return out;
}

// Characters after the sixth digit are ignored. In "#C2477E" the red pair C2 is 194, so red is 194
// / 255, about 0.76.
Rgb ParseColour(const std::string& hex, const std::string& where) {
  if (hex.size() < 7 || hex[0] != '#')
    throw std::runtime_error(where + ": a colour must be #RRGGBB");
  Rgb colour;
  for (int c = 0; c < 3; ++c) colour[c] = std::stoi(hex.substr(1 + 2 * c, 2), nullptr, 16) / 255.0;
  return colour;
}

}  // namespace

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  try {
    // The last two arguments make the parser throw on bad JSON and skip comments.
    return nlohmann::json::parse(in, nullptr, true, true);
  } catch (const nlohmann::json::exception& error) {
    // Rethrown because the parser's own message doesn't know which file it was reading.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

PersonaBust::PersonaBust(const std::filesystem::path& content, const nlohmann::json& instance)
    : content_(content), overrides_(instance.value("override", nlohmann::json::object())) {
  const std::string templatePath = instance.at("template").get<std::string>();
  const nlohmann::json person =
      ReadJson(content / "templates" / (templatePath + ".json")).at("node");
  // The root goes by the path "." in the overrides, and the identity transform makes its space the
  // person's own.
  Walk(person, ".", Transform{}, false);
}

void PersonaBust::Walk(const nlohmann::json& node, const std::string& path, const Transform& parent,
                       bool inBust) {
  const nlohmann::json patch = overrides_.value(path, nlohmann::json::object());
  // The override's "active" wins over the node's. Returning here drops the whole subtree, the
  // instance's added children included.
  if (!patch.value("active", node.value("active", true))) return;
  // The root's own position, rotation and scale are left out, so where the person stands in the
  // scene doesn't shift the bust.
  const Transform place = path == "." ? parent : parent * NodeTransform(node);
  inBust = inBust || path == kBust;
  if (path == std::string(kBust) + "/Cabeza") head_ = place.Point({0, 0, 0});
  // Paths keep their ancestors' names, so this leaves out the elbow node and everything below it.
  if (inBust && path.find("/Codo") == std::string::npos) {
    nlohmann::json renderer;
    for (const auto& component : node.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "MeshRenderer") renderer = component;
    for (const auto& component : patch.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "MeshRenderer") {
        // An override may give a renderer to a node that had none. Otherwise update replaces just
        // the keys it names: a patch with only Materials keeps the template's Mesh or Model.
        if (renderer.is_null()) renderer = nlohmann::json::object();
        renderer.update(component);
      }
    if (!renderer.is_null()) AddRenderer(renderer, place);
  }
  auto childPath = [&](const nlohmann::json& child) {
    // Children of the root get no "./" in front, so paths read "Caderas/Torso", the form that
    // kBust and the override keys use.
    return (path == "." ? "" : path + "/") + child.value("name", "Node");
  };
  for (const auto& child : node.value("children", nlohmann::json::array()))
    Walk(child, childPath(child), place, inBust);
  // Parts an instance adds are its own, so no override reaches inside them.
  const nlohmann::json saved = overrides_;
  overrides_ = nlohmann::json::object();
  for (const auto& child : patch.value("children", nlohmann::json::array()))
    Walk(child, childPath(child), place, inBust);
  // Put back before returning, because the caller goes on to this node's siblings, which still
  // need the instance's overrides.
  overrides_ = saved;
}

void PersonaBust::AddRenderer(const nlohmann::json& renderer, const Transform& place) {
  std::vector<LocalTriangle> local;
  if (renderer.contains("Model"))
    local = Model(content_ / "meshes" / (renderer["Model"].get<std::string>() + ".obj"));
  else
    local = Primitive(renderer.value("Mesh", "Box"));
  std::vector<Rgb> slots;
  for (const auto& material : renderer.value("Materials", nlohmann::json::array()))
    slots.push_back(MaterialColour(material.get<std::string>()));
  for (const LocalTriangle& t : local) {
    // A slot without a material is drawn light grey: with two materials, slot 2 and above get 0.8.
    const Rgb colour = t.slot < int(slots.size()) ? slots[t.slot] : Rgb{0.8, 0.8, 0.8};
    triangles_.push_back(
        {{place.Point(t.a), place.Point(t.b), place.Point(t.c)}, place.Normal(t.normal), colour});
  }
}

// A material file without "color" counts as white.
Rgb PersonaBust::MaterialColour(const std::string& material) {
  const std::filesystem::path file = content_ / "materials" / (material + ".json");
  return ParseColour(ReadJson(file).value("color", "#FFFFFF"), file.string());
}

}  // namespace portraits
