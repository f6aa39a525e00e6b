// The follow camera needs no graphics: the render step moves it headless too.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

// The camera and its target sit on separate nodes linked by a Ref. Tests move the target, run a
// frame and read where the camera went.
class FollowCameraTest : public ::testing::Test {
 protected:
  FollowCameraTest() : engine(EngineOptions{"tests/data/render"}) {
    InstallRender(engine);
    target = &engine.CreateNode("Hero");
    follower = engine.CreateNode("Camera").Add<FollowCamera>();
    follower->target = Ref<SceneNode>(target);
    // Two units above the target and five behind it, as the target faces +Z.
    follower->offset = {0, 2, -5};
  }
  void Frame() { engine.RunFrame(1.0 / 60.0); }
  Vec3 CameraAt() const { return follower->Node().Position(); }

  Engine engine;
  SceneNode* target = nullptr;
  FollowCamera* follower = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(FollowCameraTest, StartsInPlaceLookingAtTheTargetThenEasesAfterIt) {
  follower->smoothing = 0.25f;
  target->SetPosition({10, 0, 0});
  Frame();
  ExpectNear(CameraAt(), {10, 2, -5});  // no sweep from the origin on the first frame
  Vec3 forward = follower->Node().Rotation() * kForward;
  // From the camera at (10, 2, -5) to the target at (10, 0, 0) is (0, -2, 5).
  ExpectNear(forward, glm::normalize(Vec3{0, -2, 5}));

  target->SetPosition({20, 0, 0});
  Frame();
  // Smoothing acts as a time constant: one frame covers 1 - exp(-1/15), about 0.0645 of the gap,
  // so x becomes about 10.645.
  float eased = 1.0f - std::exp(-(1.0f / 60.0f) / 0.25f);
  ExpectNear(CameraAt(), {10 + 10 * eased, 2, -5});
  // Two seconds are eight time constants, leaving about 0.003 of the 10 units, within the looser
  // tolerance.
  for (int i = 0; i < 120; ++i) Frame();
  ExpectNear(CameraAt(), {20, 2, -5}, 1e-2f);
}

TEST_F(FollowCameraTest, SwitchedOffStaysWhereItIsAndSwitchedOnFollowsAgain) {
  // Puts the camera at (0, 2, -5) first, so that staying there can be told from never having
  // moved.
  Frame();
  follower->SetEnabled(false);
  target->SetPosition({0, 0, 30});
  Frame();
  ExpectNear(CameraAt(), {0, 2, -5});
  follower->SetEnabled(true);
  Frame();
  ExpectNear(CameraAt(), {0, 2, 25});  // no smoothing: in place at once
}

TEST_F(FollowCameraTest, OffsetInTargetSpaceTurnsWithTheTarget) {
  follower->offsetInTargetSpace = true;
  target->SetRotation(FromEuler({0, 90, 0}));  // the target faces +X: behind it is -X
  Frame();
  // A yaw of 90° turns the offset (0, 2, -5) into (-5, 2, 0).
  ExpectNear(CameraAt(), {-5, 2, 0});
}

TEST_F(FollowCameraTest, AfterItsTargetIsDestroyedNothingMoves) {
  engine.Destroy(*target);
  Frame();
  // Placed by hand after the target is gone: a follower still using the old target would pull the
  // camera away again.
  follower->Node().SetPosition({1, 2, 3});
  Frame();
  ExpectNear(CameraAt(), {1, 2, 3});
}

}  // namespace
}  // namespace engine::testing
