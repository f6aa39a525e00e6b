// Small round primitives and boxes are drawn as impostors; the same shape drawn as a fine mesh (an
// OBJ model of it, which never becomes an impostor) must give the same picture: same place, size,
// lit side, and shadows cast and received.
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/render/RenderFixture.h"

namespace engine::testing {
namespace {

// The primitive written out as an OBJ file and read back: the same triangles as a model.
std::shared_ptr<const Mesh> AsModel(PrimitiveShape shape) {
  const Mesh& primitive = *Mesh::Primitive(shape, MeshDetail::Fine);
  std::ostringstream obj;
  for (const MeshVertex& v : primitive.vertices) {
    obj << "v " << v.position.x << ' ' << v.position.y << ' ' << v.position.z << '\n';
    obj << "vn " << v.normal.x << ' ' << v.normal.y << ' ' << v.normal.z << '\n';
  }
  for (size_t i = 0; i < primitive.indices.size(); i += 3) {
    obj << 'f';
    for (size_t corner = 0; corner < 3; ++corner)
      obj << ' ' << primitive.indices[i + corner] + 1 << "//" << primitive.indices[i + corner] + 1;
    obj << '\n';
  }
  return Mesh::ParseObj(obj.str(), "round.obj");
}

class ImpostorTest : public RenderTest {
 protected:
  // The drawn frame, RGB rows from the top.
  std::vector<uint8_t> Capture() {
    auto file = std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
                "impostor-frame.png";
    EXPECT_TRUE(platform->SaveScreenshot(file));
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    EXPECT_NE(pixels, nullptr);
    if (!pixels) return {};
    std::vector<uint8_t> rgb(pixels, pixels + static_cast<size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return rgb;
  }
  static int PixelsApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int apart = 0;
    for (size_t i = 0; i + 2 < std::min(a.size(), b.size()); i += 3)
      apart += std::abs(a[i] - b[i]) > 25 || std::abs(a[i + 1] - b[i + 1]) > 25 ||
               std::abs(a[i + 2] - b[i + 2]) > 25;
    return apart;
  }
};

TEST_F(ImpostorTest, SmallPrimitiveLooksAsItsMeshDoes) {
  MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, -0.3f, 1}));
  // Between the sun and the round primitive: part of the primitive lies in its shadow.
  MeshRenderer& blocker = MakeBox("Blocker", {-2.8f, 0.5f, 4.2f}, Color::White(), true);
  blocker.Node().SetLocalScale(Vec3{0.35f});
  MeshRenderer& round = MakeBox("Round", {-2, 0, 5}, Color{0.9f, 0.3f, 0.2f, 1}, true);
  // Cuts through the primitive: where they meet shows the depth of each pixel.
  MakeBox("Slab", {-2, -0.15f, 5}, Color{0.3f, 0.5f, 0.9f, 1}, true)
      .Node()
      .SetLocalScale({1.6f, 0.08f, 1.6f});

  struct Case {
    PrimitiveShape shape;
    Vec3 angles;
  };
  for (const Case& c :
       {Case{PrimitiveShape::Sphere, {0, 0, 0}}, Case{PrimitiveShape::Capsule, {20, 30, 40}},
        Case{PrimitiveShape::Cylinder, {-35, 10, 60}}, Case{PrimitiveShape::Box, {25, -40, 15}}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    round.shape = c.shape;
    round.Node().SetEulerAngles(c.angles);
    round.model = AsModel(c.shape);
    Frame();
    const auto mesh = Capture();
    round.model = nullptr;
    Frame();
    // Two boxes and two quads, in the view and in the shadow map.
    ASSERT_LT(render->Graphics()->LastTriangles(), 100) << "drawn as an impostor";
    const auto impostor = Capture();
    round.SetEnabled(false);
    Frame();
    const auto without = Capture();
    round.SetEnabled(true);
    blocker.SetEnabled(false);
    Frame();
    const auto unshaded = Capture();
    blocker.SetEnabled(true);

    // The scene shows what is compared: the primitive and its shadow on the wall, and the
    // blocker's shadow on the primitive.
    const int shown = PixelsApart(mesh, without);
    EXPECT_GT(shown, 250);
    EXPECT_GT(PixelsApart(impostor, unshaded), 15);
    // Facets and interpolated normals against the exact shape: some outline pixels.
    EXPECT_LT(PixelsApart(mesh, impostor), shown / 8) << "of " << shown;
  }
}

}  // namespace
}  // namespace engine::testing
