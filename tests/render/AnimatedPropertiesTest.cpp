// What clips can drive on render components, through the table the animation system writes with.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

// Writes every curve of the clip at a time, one channel at a time, as the animation system does.
void Pose(const AnimationClip& clip, SceneNode& node, float time) {
  for (const AnimationClip::Curve& curve : clip.Curves()) {
    PropertyValues values{};
    ASSERT_TRUE(curve.binding->read(node, values)) << curve.property;
    values[curve.channel] = curve.Evaluate(time);
    ASSERT_TRUE(curve.binding->write(node, values)) << curve.property;
  }
}

TEST(RenderAnimatedProperties, ClipFadesAMaterialDimsALightAndZoomsACamera) {
  Engine engine(EngineOptions{"tests/data/render"});
  InstallRender(engine);
  auto clip = AnimationClip::FromJson(R"({"curves": [
      {"property": "MeshRenderer.color.a", "keys": [[0, 1], [1, 0]]},
      {"property": "MeshRenderer.color.g", "keys": [[0, 0], [1, 1]]},
      {"property": "Light.intensity", "keys": [[0, 2], [1, 0]]},
      {"property": "Light.color.b", "keys": [[0, 1], [1, 0]]},
      {"property": "Camera.fieldOfView", "keys": [[0, 60], [1, 30]]}]})",
                                      "clips/fade.json");
  SceneNode& node = engine.CreateNode("Thing");
  auto shared = Material::OfColor(Color::Red());
  MeshRenderer* renderer = node.Add<MeshRenderer>();
  renderer->SetSharedMaterial(shared);
  Light* light = node.Add<Light>();
  Camera* camera = node.Add<Camera>();

  Pose(*clip, node, 0.5f);
  Color color = renderer->SharedMaterial()->color;
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_EQ(shared->color.a, 1.0f);  // the shared material is untouched: the renderer has a copy
  EXPECT_FLOAT_EQ(light->intensity, 1.0f);
  EXPECT_FLOAT_EQ(light->color.b, 0.5f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
}

TEST(RenderAnimatedProperties, NodeWithoutTheComponentIsSkipped) {
  Engine engine(EngineOptions{"tests/data/render"});
  InstallRender(engine);
  const PropertyBinding* binding = AnimatedProperties::Global().Find("SpriteRenderer.color");
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(binding->channels, 4);
  PropertyValues values{};
  EXPECT_FALSE(binding->read(engine.CreateNode("Empty"), values));
}

}  // namespace
}  // namespace engine::testing
