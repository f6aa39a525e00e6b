// Materials, meshes and the material slots of a renderer, without graphics.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LoadError.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

TEST(MaterialAsset, ReadsEveryKeyOfItsFile) {
  Engine engine(EngineOptions{"tests/data/render"});
  auto material = engine.Assets().Load<Material>("brick");
  // The alpha byte 0x80 is 128 of 255, about 0.502, so it is compared as that fraction and not as
  // 0.5.
  EXPECT_EQ(material->color, (Color{1, 0, 0, 0x80 / 255.0f}));
  EXPECT_TRUE(material->blend);
  EXPECT_FALSE(material->lit);
  EXPECT_EQ(material->textureOffset, Vec2(0.25f, 0.5f));
  EXPECT_EQ(material->textureScale, Vec2(2, 2));
  EXPECT_EQ(material->emission, (Color{0, 0, 1, 1}));
  // Must stop the test on null, as the next check reads through the pointer.
  ASSERT_NE(material->texture, nullptr);
  EXPECT_EQ(material->texture->Width(), 2);
  EXPECT_EQ(material->AssetPath(), "brick");
}

TEST(MaterialAsset, BadFilesNameTheFileAndTheKey) {
  Engine engine(EngineOptions{"tests/data/render"});
  struct Case {
    std::string asset, needle;
  };
  for (const Case& c :
       {Case{"missing", "cannot open"}, Case{"badcolor", "\"color\""},
        Case{"notjson", "not a JSON object"}, Case{"badtexture", "cannot read image"}}) {
    SCOPED_TRACE(c.asset);
    try {
      engine.Assets().Load<Material>(c.asset);
      // Reached only when the load returns normally, which would otherwise let the case pass
      // unnoticed. An exception of another type is not caught here and fails the test too.
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.needle), std::string::npos) << error.what();
      EXPECT_NE(error.File().find(c.asset), std::string::npos) << error.File();
    }
  }
}

TEST(MeshGeometry, PrimitivesAreClosedAndWindClockwiseSeenFromOutsideAtEveryDetail) {
  // Walks the enum's own members, so a shape added to it is tested without a change here; a new
  // flat shape would need its own outward direction and a place in the closed check.
  for (auto [name, shape] : EnumMembers(PrimitiveShape{}))
    for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Coarse, MeshDetail::Coarsest}) {
      SCOPED_TRACE(std::string(name) + " detail " + std::to_string(static_cast<int>(detail)));
      auto mesh = Mesh::Primitive(shape, detail);
      EXPECT_EQ(mesh->closed, shape != PrimitiveShape::Plane && shape != PrimitiveShape::Quad);
      // Without this check an empty mesh would pass, since the loop over its triangles would do
      // nothing.
      ASSERT_FALSE(mesh->indices.empty());
      ASSERT_EQ(mesh->submeshes.size(), 1u);
      for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto& a = mesh->vertices[mesh->indices[i]];
        const auto& b = mesh->vertices[mesh->indices[i + 1]];
        const auto& c = mesh->vertices[mesh->indices[i + 2]];
        // For corners (0,0,0), (0,1,0) and (1,0,0) the cross product is (0,0,-1), towards a viewer
        // on the -Z side, who sees them run clockwise with X to the right and Y up. A positive dot
        // product with the outward direction therefore proves the winding.
        Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        Vec3 centre = (a.position + b.position + c.position) / 3.0f;
        // Convex shapes centred on the origin: outward is away from the centre (flat ones: up/−Z).
        Vec3 outward = shape == PrimitiveShape::Plane  ? Vec3{0, 1, 0}
                       : shape == PrimitiveShape::Quad ? Vec3{0, 0, -1}
                                                       : centre;
        ASSERT_GT(glm::dot(facing, outward), 0.0f) << "triangle " << i / 3;
      }
    }
  auto box = Mesh::Primitive(PrimitiveShape::Box);
  // The largest coordinate of each corner is 0.5 in size, so the box has sides of length 1 and is
  // centred on the origin.
  for (const auto& v : box->vertices)
    EXPECT_FLOAT_EQ(
        std::max({std::abs(v.position.x), std::abs(v.position.y), std::abs(v.position.z)}), 0.5f);
}

TEST(MeshGeometry, ObjFacesFanIntoTrianglesAndMaterialGroupsMakeSubmeshes) {
  auto mesh = Mesh::ParseObj(
      "# a quad and a triangle\n"
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 0 -1\n"
      "usemtl a\nf 1/1/1 4/1/1 3/1/1 2/1/1\nusemtl b\nf -4//1 -1//1 -2//1\n",
      "quad.obj");
  // The four-cornered face becomes two triangles with 6 indices, and the second face adds 3.
  // Negative numbers count back from the last vertex read, so of four vertices -4 is the first and
  // -1 the fourth. The second material's group therefore starts at index 6.
  EXPECT_EQ(mesh->indices.size(), 9u);
  ASSERT_EQ(mesh->submeshes.size(), 2u);
  EXPECT_EQ(mesh->submeshes[0].count, 6u);
  EXPECT_EQ(mesh->submeshes[1].first, 6u);
}

TEST(MeshGeometry, BadObjRecordsNameTheLine) {
  struct Case {
    const char* text;
    const char* needle;
  };
  for (const Case& c :
       {Case{"v 0 0\n", "quad.obj:1"}, Case{"v 0 0 0\nv 1 0 0\nf 1 2\n", "quad.obj:3"},
        Case{"v 0 0 0\nf 1 2 9\n", "out of range"}, Case{"v 0 0 0\nf 1 x 1\n", "bad face index"},
        Case{"v 0 0 0\n", "no faces"}}) {
    SCOPED_TRACE(c.text);
    try {
      Mesh::ParseObj(c.text, "quad.obj");
      ADD_FAILURE() << "parsed";
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.needle), std::string::npos) << error.what();
    }
  }
}

TEST(MaterialSlots, ReadAsACopyAssignedWholeAndOwnedOnFirstAccess) {
  Engine engine(EngineOptions{"tests/data/render"});
  InstallRender(engine);
  auto shared = Material::OfColor(Color::Red());
  MeshRenderer* first = engine.CreateNode("A").Add<MeshRenderer>();
  MeshRenderer* second = engine.CreateNode("B").Add<MeshRenderer>();
  // Both slots hold the same material, so the checks below can tell whether a private copy is made
  // for one slot or for all.
  first->SetMaterials({shared, shared});
  second->SetSharedMaterial(shared);

  auto copy = first->Materials();
  copy[0] = Material::OfColor(Color::Blue());
  EXPECT_EQ(first->SlotMaterial(0), shared);  // changing the copy changes nothing

  // The first access replaces slot 0 with a private copy. Painting it green must not reach the
  // shared material, the second renderer or even slot 1 of the same renderer.
  Material& own = first->OwnMaterial();
  own.color = Color::Green();
  EXPECT_EQ(&first->OwnMaterial(), &own);  // the same private copy the second time
  EXPECT_EQ(shared->color, Color::Red());
  EXPECT_EQ(second->SharedMaterial()->color, Color::Red());
  EXPECT_EQ(first->SlotMaterial(1), shared);
  EXPECT_EQ(first->SlotMaterial(0)->color, Color::Green());

  first->SetMaterials({shared});
  EXPECT_NE(&first->OwnMaterial(), &own);  // a new list: a new private copy when asked
}

TEST(RenderSettingsFile, ReadsTheRenderObjectAndNamesABadKey) {
  auto settings = RenderSettings::FromSceneSettings(nlohmann::json::parse(
      R"({"render": {"fog": true, "fogMode": "Exponential", "fogDensity": 0.5, "ambient": "#FF0000"}})"));
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogMode, FogMode::Exponential);
  EXPECT_FLOAT_EQ(settings.fogDensity, 0.5f);
  EXPECT_EQ(settings.ambient, Color::Red());
  // Settings without a render object are valid and give the defaults, with fog off.
  EXPECT_FALSE(RenderSettings::FromSceneSettings(nlohmann::json::object()).fog);
  try {
    // An unknown mode name must be refused, not replaced by a default, and the error has to name
    // the key so that the scene's author can find it.
    RenderSettings::FromSceneSettings(nlohmann::json::parse(R"({"render": {"fogMode": "Thick"}})"));
    ADD_FAILURE() << "accepted";
  } catch (const FieldError& error) {
    EXPECT_NE(std::string(error.what()).find("fogMode"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::testing
