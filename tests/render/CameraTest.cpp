// Camera matrices and screen points in the left-handed frame, without graphics.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

// Each test gets its own engine with the render module installed and no window or graphics, so the
// camera answers from node transforms and the screen size passed in.
class CameraMath : public ::testing::Test {
 protected:
  CameraMath() : engine(EngineOptions{"tests/data/render"}) { InstallRender(engine); }
  // The camera belongs to its node. The reference is good until that node is destroyed.
  Camera& Make(Vec3 position, Vec3 euler) {
    SceneNode& node = engine.CreateNode("Camera");
    node.SetPosition(position);
    node.SetEulerAngles(euler);
    return *node.Add<Camera>();
  }
  Engine engine;
  const Vec2 screen{800, 600};
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraMath, LocalAxesLandOnScreenAxes) {
  struct Case {
    Vec3 euler;
  };
  // The points are built in camera space and turned into world space by the node, so one set of
  // expected pixels fits each rotation.
  for (Case c : {Case{{0, 0, 0}}, Case{{0, 90, 0}}, Case{{-10, 200, 0}}, Case{{30, 45, 15}}}) {
    SCOPED_TRACE(::testing::Message()
                 << "euler " << c.euler.x << " " << c.euler.y << " " << c.euler.z);
    Camera& camera = Make({1, 2, 3}, c.euler);
    const SceneNode& node = camera.Node();
    Vec3 ahead = camera.WorldToScreenPoint(node.TransformPoint({0, 0, 10}), screen);
    EXPECT_NEAR(ahead.x, 400, 0.01f);
    EXPECT_NEAR(ahead.y, 300, 0.01f);
    // The z of a screen point is the distance along the view axis in world units, so it goes below
    // zero behind the camera.
    EXPECT_NEAR(ahead.z, 10, 1e-3f);
    EXPECT_GT(camera.WorldToScreenPoint(node.TransformPoint({1, 0, 10}), screen).x, 400);
    EXPECT_GT(camera.WorldToScreenPoint(node.TransformPoint({0, 1, 10}), screen).y, 300);
    EXPECT_LT(camera.WorldToScreenPoint(node.TransformPoint({0, 0, -10}), screen).z, 0);
    engine.Destroy(camera.Node());
    engine.RunFrame(1.0 / 60);
  }
}

TEST_F(CameraMath, VerticalFieldOfViewSpansTheScreenHeight) {
  Camera& camera = Make({0, 0, 0}, {0, 0, 0});
  camera.fieldOfView = 90;
  // At 45° above the axis a point sits on the top edge, whatever the width.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 5}, screen).y, 600, 0.01f);
  // On a square screen the horizontal view is 90° too. At 800 x 600 the same point would land at
  // 400 + 400 * 3/4 = 700.
  EXPECT_NEAR(camera.WorldToScreenPoint({5, 0, 5}, {600, 600}).x, 600, 0.01f);
}

TEST_F(CameraMath, ScreenPointRayGoesFromTheCameraThroughThePixel) {
  Camera& camera = Make({0, 1, 0}, {0, 90, 0});
  Ray centre = camera.ScreenPointToRay({400, 300}, screen);
  ExpectNear(centre.direction, {1, 0, 0});
  ExpectNear(centre.origin, {0, 1, 0});
  Ray corner = camera.ScreenPointToRay({800, 600}, screen);
  // Projecting a point on the ray must give back the pixel it came from. The distance of 50 is
  // arbitrary.
  Vec3 through = camera.WorldToScreenPoint(corner.origin + corner.direction * 50.0f, screen);
  EXPECT_NEAR(through.x, 800, 0.05f);
  EXPECT_NEAR(through.y, 600, 0.05f);
}

TEST_F(CameraMath, MainCameraIsTheLiveOneTaggedMainCamera) {
  Camera& other = Make({0, 0, 0}, {0, 0, 0});
  Camera& main = Make({0, 0, 0}, {0, 0, 0});
  // Two live cameras exist, but neither has the tag yet.
  EXPECT_EQ(Camera::Main(engine), nullptr);
  main.Node().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(engine), &main);
  main.Node().SetActive(false);
  EXPECT_EQ(Camera::Main(engine), nullptr);
  main.Node().SetActive(true);
  other.depth = 5;
  main.depth = -1;
  // Lower depth draws first: -1 comes before 5, although the other camera was created earlier.
  EXPECT_EQ(Camera::DrawOrder(engine), (std::vector<Camera*>{&main, &other}));
}

}  // namespace
}  // namespace engine::testing
