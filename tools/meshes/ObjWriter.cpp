/*
 * Turns a mesh into OBJ text in one pass over its slots. Faces and vertex records collect in
 * separate streams, because a corner's numbers are known only once its records are registered, yet
 * the vertices are printed ahead of the faces.
 */
#include "tools/meshes/ObjWriter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace meshes {
namespace {

// Four decimals (a tenth of a millimetre); -0 is written as 0 so output does not flicker.
std::string Triple(Vec3 v) {
  auto clean = [](double x) { return std::abs(x) < 5e-5 ? 0.0 : x; };
  char text[96];
  std::snprintf(text, sizeof text, "%.4f %.4f %.4f", clean(v.x), clean(v.y), clean(v.z));
  return text;
}

// Keys on the printed text, not the doubles, so corners that agree to four decimals share one
// record.
class Numbering {
 public:
  int Of(const std::string& value, std::ostringstream& out, const char* record) {
    // OBJ counts from 1: the first value gets 0 + 1, and a repeat keeps its earlier number.
    auto [found, added] = numbers_.try_emplace(value, int(numbers_.size()) + 1);
    if (added) out << record << ' ' << value << '\n';
    return found->second;
  }

 private:
  std::map<std::string, int> numbers_;
};

}  // namespace

std::string ObjWriter::Write(const MeshBuilder& model, std::string_view name,
                             std::string_view header) {
  std::ostringstream vertices, faces;
  Numbering positions, normals;
  for (size_t slot = 0; slot < model.Slots().size(); ++slot) {
    faces << "usemtl " << model.Slots()[slot] << '\n';
    for (const Face& face : model.Faces()) {
      // Rescanning the faces for each slot keeps their build order within a group.
      if (face.slot != int(slot)) continue;
      faces << 'f';
      for (const Corner& c : face.corners)
        faces << ' ' << positions.Of(Triple(c.position), vertices, "v") << "//"
              << normals.Of(Triple(c.normal), vertices, "vn");
      faces << '\n';
    }
  }
  std::ostringstream out;
  std::istringstream lines{std::string(header)};
  for (std::string line; std::getline(lines, line);) out << "# " << line << '\n';
  out << "o " << name << '\n' << vertices.str() << faces.str();
  return out.str();
}

}  // namespace meshes
