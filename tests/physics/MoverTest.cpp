#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleMover.h"

namespace engine::testing {
namespace {

// A floor whose top is y = 0 from x = −10 to x = 10, and a capsule standing on it at x = 0.
class MoverTest : public PhysicsFixture {
 protected:
  MoverTest() {
    World().SetGravity(Vec3(0.0f));
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    hero = &engine.CreateNode("Hero");
    hero->SetPosition({-5, 0.5f, 0});
    mover = hero->Add<CapsuleMover>();
    mover->SetRadius(0.4f);
    mover->SetHeight(1.8f);
    mover->SetCenter({0, 0.9f, 0});
    mover->SetSkinWidth(0.02f);
  }
  // Walks in steps of 0.1 along x with a small fall each time, as a script with gravity would.
  void Walk(float distance, Vec3 direction = {1, 0, 0}) {
    for (float done = 0; done < distance; done += 0.1f) mover->Move(direction * 0.1f - kUp * 0.05f);
  }
  SceneNode* hero;
  CapsuleMover* mover;
};

TEST_F(MoverTest, FallsOntoTheFloorAndIsGroundedAfterAnyDownwardMove) {
  EXPECT_FALSE(mover->IsGrounded());
  mover->Move({0, -2, 0});
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_NEAR(hero->Position().y, 0.02f, 0.01f);
  mover->Move({0, -1e-4f, 0});
  EXPECT_TRUE(mover->IsGrounded());
  mover->Move({0.5f, 0, 0});  // no downward part
  EXPECT_FALSE(mover->IsGrounded());
  mover->Move({0, 0.5f, 0});
  EXPECT_FALSE(mover->IsGrounded());
  EXPECT_NEAR(hero->Position().y, 0.52f, 0.01f);
}

TEST_F(MoverTest, VelocityIsTheActualMoveOverTheFrameTime) {
  engine.RunFrame(1.0 / 60);
  mover->Move({0, -2, 0});
  EXPECT_NEAR(mover->Velocity().y, -0.48f / engine.Time().DeltaTime(), 1.0f);
}

TEST_F(MoverTest, WallsStopItAndItSlidesAlongThem) {
  Box("Wall", {0, 1, 0}, {1, 2, 20});
  mover->Move({0, -1, 0});
  mover->Move({10, -0.01f, 0});
  EXPECT_NEAR(hero->Position().x, -0.5f - 0.4f - 0.02f, 0.03f);
  EXPECT_TRUE(mover->IsGrounded());
  float z = hero->Position().z;
  mover->Move({1, -0.01f, 1});
  EXPECT_NEAR(hero->Position().z, z + 1.0f, 0.05f);
  EXPECT_LT(hero->Position().x, -0.85f);
}

TEST_F(MoverTest, ClimbsStepsUpToTheStepOffset) {
  const struct {
    float stepHeight;
    bool climbs;
  } cases[] = {{0.1f, true}, {0.25f, true}, {0.45f, false}, {1.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stepHeight);
    SceneNode& step = Box("Step", {0, c.stepHeight / 2, 0}, {2, c.stepHeight, 20});
    hero->SetPosition({-3, 0.02f, 0});
    mover->Move({0, -0.1f, 0});
    Walk(3);
    if (c.climbs) {
      EXPECT_GT(hero->Position().x, -0.5f);
      EXPECT_NEAR(hero->Position().y, c.stepHeight + 0.02f, 0.03f);
      EXPECT_TRUE(mover->IsGrounded());
    } else {
      EXPECT_LT(hero->Position().x, -1.35f);
      EXPECT_NEAR(hero->Position().y, 0.02f, 0.03f);
    }
    engine.Destroy(step);
    engine.RunFrame(0);
  }
}

// The hero's own capsule and skin, walking a frame at a time as its script moves it: a step a
// little under the step offset is climbed at a slow walk as at a run (the rounded bottom lands on
// the step's edge before its middle is over the step).
TEST_F(MoverTest, ClimbsAStepAtAnyPace) {
  mover->SetRadius(0.35f);
  mover->SetSkinWidth(0.08f);
  Box("Step", {0, 0.125f, 0}, {2, 0.25f, 20});
  for (float perSecond : {1.5f, 3.0f, 3.5f, 6.0f, 10.0f}) {
    SCOPED_TRACE(perSecond);
    hero->SetPosition({-3, 0.1f, 0});
    mover->Move({0, -0.2f, 0});
    const float gravityPerFrame = 20.0f / 3600.0f;
    for (int frame = 0; frame < 120 && hero->Position().x < -0.5f; ++frame)
      mover->Move({perSecond / 60.0f, -gravityPerFrame, 0});
    EXPECT_GT(hero->Position().x, -0.5f);
    EXPECT_NEAR(hero->Position().y, 0.25f + 0.08f, 0.03f);
    EXPECT_TRUE(mover->IsGrounded());
  }
}

TEST_F(MoverTest, RespectsTheSlopeLimit) {
  const struct {
    float degrees;
    bool climbs;
  } cases[] = {{20, true}, {35, true}, {60, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // A long slab tilted about Z so that it rises toward +x, its lower edge under x ≈ 0.
    SceneNode& ramp = Box("Ramp", {0, 0, 0}, {20, 1, 20});
    ramp.SetRotation(AngleAxis(c.degrees, kForward));
    float t = std::tan(glm::radians(c.degrees));
    Vec3 topCentre = ramp.Rotation() * Vec3(10, 0, 0);  // the top face starts at the origin
    ramp.SetPosition(topCentre + ramp.Rotation() * Vec3(0, -0.5f, 0));
    hero->SetPosition({-2, 0.02f, 0});
    mover->Move({0, -0.1f, 0});
    Walk(4);
    if (c.climbs) {
      EXPECT_GT(hero->Position().x, 1.0f);
      EXPECT_GT(hero->Position().y, 0.4f * t);
      EXPECT_TRUE(mover->IsGrounded());
    } else {
      EXPECT_LT(hero->Position().x, 0.5f);
      EXPECT_LT(hero->Position().y, 0.5f);
    }
    engine.Destroy(ramp);
    engine.RunFrame(0);
  }
}

TEST_F(MoverTest, WalkingOffALedgeLeavesTheGround) {
  engine.Destroy(*engine.FindNode("Floor"));
  engine.RunFrame(0);
  Box("Ledge", {-5, -0.5f, 0}, {10, 1, 20});  // ends at x = 0
  hero->SetPosition({-1, 0.02f, 0});
  mover->Move({0, -0.1f, 0});
  EXPECT_TRUE(mover->IsGrounded());
  Walk(0.5f);
  EXPECT_TRUE(mover->IsGrounded());  // still over the edge
  Walk(1.0f);
  EXPECT_FALSE(mover->IsGrounded());
  EXPECT_LT(hero->Position().y, -0.1f);
}

TEST_F(MoverTest, SwitchedOffItNeitherMovesNorCollides) {
  mover->SetEnabled(false);
  hero->SetPosition({0, 0.02f, 0});
  mover->Move({3, 0, 0});
  EXPECT_EQ(hero->Position(), Vec3(0, 0.02f, 0));
  EXPECT_FALSE(
      World().Raycast({0, 5, 0}, {0, -1, 0}, 10, {LayerMask::Everything(), false})->node->Name() ==
      "Hero");
  mover->SetEnabled(true);
  auto hit = World().Raycast({0, 5, 0}, {0, -1, 0}, 10, {});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Hero");
}

TEST_F(MoverTest, DynamicBodiesLandOnItAndItPushesNothing) {
  World().SetGravity({0, -10, 0});
  mover->Move({0, -1, 0});
  SceneNode& crate = Ball("Crate", {-5, 3.5f, 0}, 0.3f);
  Steps(100);
  EXPECT_GT(crate.Position().y, 1.9f);  // resting on the capsule's head, not fallen through

  SceneNode& rock = Ball("Rock", {-3.6f, 0.3f, 0}, 0.3f);
  rock.Get<RigidBody>()->SetMass(1);
  Steps(20);
  Vec3 rockBefore = rock.Position();
  mover->Move({3, -0.01f, 0});
  Steps(1);
  EXPECT_NEAR(rock.Position().x, rockBefore.x, 0.01f);
  EXPECT_LT(hero->Position().x, -3.6f - 0.3f - 0.4f + 0.05f);
}

}  // namespace
}  // namespace engine::testing
