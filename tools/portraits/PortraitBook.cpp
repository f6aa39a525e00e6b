/*
 * Draws the portraits listed in a fixed table. render finds the speaker's node in the scene file,
 * has PersonaBust gather its triangles, turns them to the viewer, lights them and paints them into
 * an oversized Raster that it then shrinks. write runs render, encodes the pixels as PNG in memory
 * and stores them at relativePath under the same content folder.
 */
#include "tools/portraits/PortraitBook.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "tools/portraits/PersonaBust.h"

namespace portraits {
namespace {

using meshes::Transform;

// Each row names the picture, the scene file, the speaker's node path and the bubble's colour. The
// path must match node names in the scene, or render throws.
constexpr std::array kRecipes{
    Recipe{"Retratos/Mama", "Nivel1", "/Departamento/Sala/Mama", "#C2477E"},
    Recipe{"Retratos/Soldado", "Nivel1", "/Departamento/Rellano/Soldado", "#556B2F"},
    Recipe{"Retratos/Granjero", "Nivel2", "/Granjero", "#7A5230"},
    Recipe{"Retratos/Profesor", "Nivel6", "/Profesor", "#5A3E62"},
    Recipe{"Retratos/AlumnoDormido", "Nivel6", "/Estudiantes/EstudianteDormido", "#2D4F8A"},
    Recipe{"Retratos/Furro", "Nivel6", "/Furro", "#E7893A"},
};

// The portrait's view: the head turned a little to its left, lit from above the viewer's left.
constexpr double kTurn = 25;
constexpr double kSpan = 0.6;  // metres across the picture
// Drawn at 128 * 3 = 384 pixels a side, then averaged in 3 × 3 blocks.
constexpr int kOversample = 3;
// In view axes: x to the viewer's right, y up, z towards the viewer. Unit length makes its dot
// product with a unit normal the cosine between them.
const Vec3 kLight = Vec3{-0.45, 0.55, 0.7}.normalized();

Rgb Hex(std::string_view hex) {
  Rgb colour;
  for (int c = 0; c < 3; ++c)
    colour[c] = std::stoi(std::string(hex.substr(1 + 2 * c, 2)), nullptr, 16) / 255.0;
  return colour;
}

// Capped because brightening can overshoot: a channel of 0.76 times 1.35 is 1.03 and becomes 1.
Rgb Scaled(Rgb colour, double factor) {
  for (double& c : colour) c = std::min(1.0, c * factor);
  return colour;
}

// Takes one name off the path per call: "/Departamento/Sala/Mama" looks for Departamento here,
// then for "/Sala/Mama" among its children. The first node with the name decides; a later sibling
// of the same name isn't tried. The result points into the given JSON, which must outlive it.
const nlohmann::json* FindNode(const nlohmann::json& nodes, std::string_view path) {
  const size_t start = path.find_first_not_of('/');
  const size_t slash = path.find('/', start);
  const std::string_view name =
      path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
  for (const auto& node : nodes) {
    if (node.value("name", "") != name) continue;
    if (slash == std::string_view::npos) return &node;
    const auto children = node.find("children");
    return children == node.end() ? nullptr : FindNode(*children, path.substr(slash));
  }
  return nullptr;
}

// The encoder's callback; `context` is the vector that write passes in.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<char>*>(context);
  bytes->insert(bytes->end(), static_cast<char*>(data), static_cast<char*>(data) + size);
}

}  // namespace

std::vector<Recipe> PortraitBook::all() {
  return {kRecipes.begin(), kRecipes.end()};
}

// The pointer leads into the static table, so it stays valid; an unknown name gives nullptr.
const Recipe* PortraitBook::find(std::string_view name) {
  for (const Recipe& recipe : kRecipes)
    if (recipe.name == name) return &recipe;
  return nullptr;
}

std::vector<std::uint8_t> PortraitBook::render(const Recipe& recipe,
                                               const std::filesystem::path& content) {
  const std::filesystem::path scene =
      content / "scenes" / (std::string(recipe.scene) + ".scene.json");
  const nlohmann::json sceneJson = ReadJson(scene);
  const nlohmann::json* speaker = FindNode(sceneJson.at("nodes"), recipe.speaker);
  if (speaker == nullptr)
    throw std::runtime_error(scene.string() + ": no node " + std::string(recipe.speaker));
  const PersonaBust bust(content, *speaker);

  // Seen from in front: the viewer's right is the person's -X, nearer is larger Z.
  const Transform turn = Transform::RotateY(kTurn);
  // Turns, then mirrors x. There is no shift in it, so it serves normals as well as points. The
  // mirroring reverses the corners' order, which Raster::Triangle accepts.
  auto view = [&](Vec3 p) {
    const Vec3 q = turn.Point(p);
    return Vec3{-q.x, q.y, q.z};
  };
  const Vec3 head = view(bust.HeadCentre());
  // Centred 0.08 above the head's node, so that node falls 0.08 / 0.6 * 128, about 17 pixels,
  // below the middle of the final picture.
  Raster raster(kSize * kOversample, head + Vec3{0, 0.08, 0}, kSpan);
  const Rgb theme = Hex(recipe.theme);
  // Must come before the triangles, since Background overwrites colours whatever their depth.
  raster.Background(Scaled(theme, 1.35), Scaled(theme, 0.75));
  for (const ShadedTriangle& t : bust.Triangles()) {
    const Vec3 n = view(t.normal);
    // Faces turned away from the light keep 0.42; one that meets it squarely gets 1.04, which
    // Scaled caps per channel.
    const double light = 0.42 + 0.62 * std::max(0.0, n.dot(kLight));
    raster.Triangle(view(t.corners[0]), view(t.corners[1]), view(t.corners[2]),
                    Scaled(t.colour, light));
  }
  return raster.Shrunk(kOversample);
}

std::filesystem::path PortraitBook::relativePath(const Recipe& recipe) {
  return std::filesystem::path("textures") / (std::string(recipe.name) + ".png");
}

std::filesystem::path PortraitBook::write(const Recipe& recipe,
                                          const std::filesystem::path& content) {
  const std::vector<std::uint8_t> pixels = render(recipe, content);
  std::vector<char> bytes;
  if (!stbi_write_png_to_func(AppendBytes, &bytes, kSize, kSize, 4, pixels.data(), kSize * 4))
    throw std::runtime_error("cannot encode the portrait " + std::string(recipe.name));
  const std::filesystem::path path = content / relativePath(recipe);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // A file that failed to open also leaves the stream in a failed state, so that case ends here
  // too.
  if (!out) throw std::runtime_error("cannot write '" + path.string() + "'");
  return path;
}

}  // namespace portraits
