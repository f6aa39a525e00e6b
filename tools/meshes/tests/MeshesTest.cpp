/*
 * Checks the mesh tools from the bottom up: transforms, then the solids' outward faces, then the
 * OBJ text, and last every recipe in the catalogue. The first three build small inputs by hand,
 * while the last runs once per recipe and compares its text with the stored file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/meshes/ModelBook.h"
#include "tools/meshes/ObjWriter.h"

namespace meshes {

// GoogleTest finds this through Recipe's namespace, so it must stay outside the unnamed one;
// failures then show the model's name.
void PrintTo(const Recipe& recipe, std::ostream* os) {
  *os << recipe.name;
}

namespace {

// A file that cannot be opened reads as an empty string, so a missing model shows up as a mismatch
// in the comparison.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MeshTransform, NormalsStayPerpendicularUnderStretchAndMirror) {
  // A slanted face of a box stretched 4 times along X, then mirrored in Z.
  const Transform place = Transform::Scale({4, 1, -1}) * Transform::RotateY(30);
  const Vec3 a{0, 0, 0}, b{1, 1, 0}, c{1, 0, 1};
  // The edges (1, 1, 0) and (1, 0, 1) give (1, -1, -1) before normalizing. Under an uneven scale a
  // normal cannot be moved like a point, so it is checked against the placed edges.
  const Vec3 normal = (b - a).cross(c - a).normalized();
  const Vec3 placed = place.Normal(normal);
  const Vec3 pa = place.Point(a), pb = place.Point(b), pc = place.Point(c);
  EXPECT_NEAR(placed.dot(pb - pa), 0, 1e-9);
  EXPECT_NEAR(placed.dot(pc - pa), 0, 1e-9);
  // It still points to the side the face's own normal did.
  EXPECT_GT(placed.dot(place.Point(a + normal) - pa), 0);
}

TEST(MeshBuilder, EveryFaceOfASolidFacesOutward) {
  MeshBuilder model;
  model.Use("A");
  model.Frustum({1, 2, 3}, {2, 1, 3}, 0.5, 0.8);
  model.Cylinder({-1, 0, 0}, 0.5, 2, 7, true);
  model.Ellipsoid({0, 5, 0}, {1, 2, 1}, 8, 5, false);
  model.Extrude({{0, 0}, {0, 1}, {1, 1}}, 0, 2, Transform::Translate({0, 0, 10}));
  // Points inside each solid, in the order they were added. The prism's is its triangle's
  // centroid, (0 + 0 + 1) / 3 and (0 + 1 + 1) / 3, at mid-depth 1 moved by 10. As the solids are
  // convex, an outward normal has a positive dot product with the way from there to a corner.
  const Vec3 centres[] = {{1, 2, 3}, {-1, 0, 0}, {0, 5, 0}, {1.0 / 3, 2.0 / 3, 11}};
  // These split the single face list back into solids, so they must follow the build order; the
  // prism has 3 sides and 2 ends.
  const size_t faceCounts[] = {6, 7 * 3, 8 * 5, 5};
  size_t face = 0;
  for (int solid = 0; solid < 4; ++solid)
    for (size_t i = 0; i < faceCounts[solid]; ++i, ++face) {
      ASSERT_LT(face, model.Faces().size());
      for (const Corner& c : model.Faces()[face].corners)
        EXPECT_GT(c.normal.dot(c.position - centres[solid]), 0)
            << "solid " << solid << " face " << i;
    }
  EXPECT_EQ(face, model.Faces().size());
}

TEST(MeshObj, GroupsFacesBySlotInFirstUseAndSharesCorners) {
  MeshBuilder model;
  model.Use("Pintura");
  model.Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, -1});
  model.Use("Vidrio");
  model.Polygon({{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, -1});
  model.Use("Pintura");
  model.Polygon({{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {0, 0, -1});
  // The third polygon returns to the first slot, so its new corner becomes vertex 4, ahead of the
  // second polygon's vertex 5. All the faces share one normal record.
  EXPECT_EQ(ObjWriter::Write(model, "Prueba", "line one"),
            "# line one\no Prueba\n"
            "v 0.0000 0.0000 0.0000\nvn 0.0000 0.0000 1.0000\nv 1.0000 0.0000 0.0000\n"
            "v 1.0000 1.0000 0.0000\nv 2.0000 0.0000 0.0000\nv 0.0000 1.0000 0.0000\n"
            "usemtl Pintura\nf 1//1 2//1 3//1\nf 2//1 4//1 3//1\n"
            "usemtl Vidrio\nf 1//1 3//1 5//1\n");
}

class EveryModel : public testing::TestWithParam<Recipe> {};

// Each model stays inside the space of the primitive or body part it replaces, so colliders
// and neighbours keep fitting it, and the committed file is what the generator writes now.
TEST_P(EveryModel, FitsItsSpaceAndIsCommittedAsGenerated) {
  const Recipe& recipe = GetParam();
  const std::string_view name = recipe.name;
  // Body parts and guns are in metres about their node; the rest fill a unit primitive.
  const bool inMetres =
      (name.starts_with("Personas/") && name != "Personas/Zapato") || name.starts_with("Armas/");
  // The wheel is 1 high each way and its hub reaches 1.04. Elsewhere the extra 0.01 leaves room
  // for trim: the bus's rear bumper ends at 0.5 + 0.02 / 2 = 0.51.
  const double limit = inMetres ? 0.8 : name == "Vehiculos/Rueda" ? 1.05 : 0.51;
  const MeshBuilder model = ModelBook::build(recipe);
  for (const Face& face : model.Faces())
    for (const Corner& c : face.corners)
      for (double coordinate : {c.position.x, c.position.y, c.position.z})
        ASSERT_LE(std::abs(coordinate), limit) << recipe.name;
  EXPECT_EQ(ReadFile(std::filesystem::path(MESHES_CONTENT_DIR) / ModelBook::relativePath(recipe)),
            ModelBook::text(recipe))
      << "run the meshes_content target and commit content/meshes";
}

INSTANTIATE_TEST_SUITE_P(Meshes, EveryModel, testing::ValuesIn(ModelBook::all()),
                         [](const testing::TestParamInfo<Recipe>& info) {
                           std::string name(info.param.name);
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "Vehiculos/Bus" becomes "Vehiculos_Bus".
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
}  // namespace meshes
