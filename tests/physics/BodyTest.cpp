/*
 * Checks how a rigid body answers forces, drag, gravity, pose writes, freezing, sleep and
 * contacts, against values worked out by hand. A typical test makes a ball through the fixture,
 * writes to its body, advances with Steps and reads the velocity or the node position. Gravity is
 * zero until a test sets it or loads a scene, so elsewhere motion comes from the test's own
 * writes. Tests that loop over cases destroy their ball before the next one is placed at the same
 * spot.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

// The expected values take this as the seconds one step of Steps advances, so it has to agree with
// the fixture and the world.
constexpr float kStep = 0.02f;

class BodyTest : public PhysicsFixture {
 protected:
  BodyTest() { World().SetGravity(Vec3(0.0f)); }
};

// Holds two expected velocities because the modes act at different times: impulse and velocity
// change show as soon as AddForce returns, while force and acceleration wait for the step.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  Vec3 push;
  Vec3 velocityAtOnce;
  Vec3 velocityAfterStep;
};

// With mass 2, a force of 10 gives 10 * 0.02 / 2 = 0.1 after one step, and an impulse of 4 gives 4
// / 2 = 2 at once. Acceleration and velocity change leave the mass out, giving 10 * 0.02 = 0.2 and
// the full 3.
TEST_F(BodyTest, ForceModesChangeVelocityAsDocumented) {
  const ForceCase cases[] = {
      {"force", ForceMode::Force, 2.0f, {10, 0, 0}, {0, 0, 0}, {10 * kStep / 2, 0, 0}},
      {"acceleration", ForceMode::Acceleration, 2.0f, {10, 0, 0}, {0, 0, 0}, {10 * kStep, 0, 0}},
      {"impulse", ForceMode::Impulse, 2.0f, {0, 4, 0}, {0, 2, 0}, {0, 2, 0}},
      {"velocity change", ForceMode::VelocityChange, 2.0f, {0, 0, 3}, {0, 0, 3}, {0, 0, 3}},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* body = Ball(c.name, {0, 0, 0}, 0.5f, c.mass).Get<RigidBody>();
    body->SetAngularDrag(0);
    body->AddForce(c.push, c.mode);
    EXPECT_NEAR(glm::distance(body->Velocity(), c.velocityAtOnce), 0.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(glm::distance(body->Velocity(), c.velocityAfterStep), 0.0f, 1e-5f);
    Steps(1);  // a continuous force is used up by its step
    EXPECT_NEAR(glm::distance(body->Velocity(), c.velocityAfterStep), 0.0f, 1e-5f);
    engine.Destroy(body->Node());
    // A frame of zero length runs after the destruction without advancing time for the next case.
    engine.RunFrame(0);
  }
}

TEST_F(BodyTest, LocalForceFollowsTheNodeAxes) {
  SceneNode& node = Ball("Ball", {0, 0, 0});
  node.SetRotation(AngleAxis(90, kUp));  // local +Z is world +X
  node.Get<RigidBody>()->AddForce({0, 0, 1}, ForceMode::VelocityChange, Space::Self);
  EXPECT_NEAR(node.Get<RigidBody>()->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, ForceAtAPointAlsoTurnsTheBody) {
  auto* body = Ball("Ball", {0, 0, 0}).Get<RigidBody>();
  body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  // (p − c) × F = (1,0,0) × (0,0,1) = (0,−1,0)
  EXPECT_LT(body->AngularVelocity().y, -0.1f);
  // An off-centre impulse still gives the whole linear speed: 1 divided by the default mass of 1.
  // The spin is checked only for its direction, since its size depends on the inertia of the
  // shape.
  EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-5f);
}

// One step multiplies the speed by 1 - drag * 0.02, never going below zero. Drag 10 leaves 10 *
// 0.8 = 8 and drag 50 stops the body exactly. Drag 500 would give a factor of -9, so without the
// floor at zero the body would shoot backwards.
TEST_F(BodyTest, DampingIsAPerSecondFactorWithoutUpperBound) {
  const struct {
    float drag;
    float expected;
  } cases[] = {{0, 10}, {1, 10 * (1 - kStep)}, {10, 10 * (1 - 10 * kStep)}, {50, 0}, {500, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drag);
    auto* body = Ball("Ball", {0, 0, 0}).Get<RigidBody>();
    body->SetDrag(c.drag);
    body->SetAngularDrag(c.drag);
    body->SetVelocity({10, 0, 0});
    body->SetAngularVelocity({0, 10, 0});
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity().y, c.expected, 1e-3f);
    engine.Destroy(body->Node());
    engine.RunFrame(0);
  }
}

// The force shrinks linearly with distance over radius. Radius 5 gives 100 * (1 - 2.5 / 5) = 50, a
// speed of 1 after a step. Radius 0 means no falloff, so the full force gives 2. Radius 2 does not
// reach the nearest point at 2.5 and gives nothing.
TEST_F(BodyTest, ExplosionFallsOffWithTheNearestShapePoint) {
  // A unit ball at x = 3: its nearest point to the centre (0,0,0) is at distance 2.5.
  const struct {
    float radius;
    float expectedSpeed;
  } cases[] = {{5.0f, 100 * (1 - 2.5f / 5) * kStep},
               {10.0f, 100 * (1 - 2.5f / 10) * kStep},
               {0.0f, 100 * kStep},
               {2.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    auto* body = Ball("Ball", {3, 0, 0}).Get<RigidBody>();
    body->AddExplosionForce(100, {0, 0, 0}, c.radius);
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-5f);
    engine.Destroy(body->Node());
    engine.RunFrame(0);
  }
}

// The centre lies inside the ball, so the distance is zero and there is no direction to push
// along. Up is used instead, at full strength: 50 * 0.02 = 1.
TEST_F(BodyTest, ExplosionAtTheShapePointPushesUp) {
  auto* body = Ball("Ball", {0, 0, 0}).Get<RigidBody>();
  body->AddExplosionForce(50, {0, 0, 0}, 3);
  Steps(1);
  EXPECT_NEAR(body->Velocity().y, 50 * kStep, 1e-4f);
}

TEST_F(BodyTest, GravityComesFromTheSceneAndCanBeSwitchedOff) {
  LoadScene(R"({"settings": {"gravity": [0, -20, 0]}, "nodes": [
    {"name": "Falls", "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}]},
    {"name": "Floats", "position": [5, 0, 0],
     "components": [{"type": "SphereCollider"}, {"type": "RigidBody", "UseGravity": false}]}]})");
  EXPECT_EQ(World().Gravity(), Vec3(0, -20, 0));
  Steps(1);
  EXPECT_NEAR(engine.FindNode("Falls")->Get<RigidBody>()->Velocity().y, -20 * kStep, 1e-4f);
  auto* floats = engine.FindNode("Floats")->Get<RigidBody>();
  EXPECT_EQ(floats->Velocity(), Vec3(0.0f));
  floats->SetKinematic(true);
  floats->SetKinematic(false);  // re-added to the world: gravity stays off
  Steps(1);
  EXPECT_EQ(floats->Velocity(), Vec3(0.0f));
}

// The fixture has set gravity to zero, so this also shows that loading a scene without the setting
// puts the default back.
TEST_F(BodyTest, DefaultGravityWithoutSetting) {
  LoadScene(R"({"nodes": []})");
  EXPECT_EQ(World().Gravity(), Vec3(0, -9.81f, 0));
}

TEST_F(BodyTest, NodeTakesTheBodyPoseAndScriptWritesTeleport) {
  SceneNode& node = Ball("Ball", {0, 0, 0});
  auto* body = node.Get<RigidBody>();
  body->SetVelocity({1, 0, 0});
  Steps(1);
  EXPECT_NEAR(node.Position().x, kStep, 1e-5f);
  // The step starts from the written position and then adds the kept velocity, which is why x ends
  // at 10.02 and not at 10.
  node.SetPosition({10, 5, 0});
  Steps(1);
  EXPECT_NEAR(node.Position().x, 10 + kStep, 1e-5f);
  EXPECT_NEAR(node.Position().y, 5, 1e-5f);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, BodyUnderAMovingParentKeepsItsWorldPose) {
  SceneNode& parent = engine.CreateNode("Parent");
  SceneNode& node = Ball("Ball", {0, 0, 0});
  node.SetParent(&parent);
  parent.SetPosition({0, 0, 0});
  Steps(1);
  node.Get<RigidBody>()->SetVelocity({0, 0, 0});
  parent.SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_NEAR(node.Position().x, 0.0f, 1e-5f);
}

TEST_F(BodyTest, KinematicBodiesFollowTheirNodeAndRestartFromRestWhenDynamic) {
  World().SetGravity({0, -10, 0});
  SceneNode& node = Ball("Ball", {0, 0, 0});
  auto* body = node.Get<RigidBody>();
  body->SetVelocity({3, 0, 0});
  body->SetKinematic(true);
  // Neither the earlier velocity, this push nor gravity may move a kinematic body, and none may be
  // stored: once it is dynamic again it starts from zero, and one step of gravity gives -0.2.
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  Steps(2);
  EXPECT_EQ(node.Position(), Vec3(0.0f));
  node.SetPosition({1, 0, 0});
  Steps(1);
  EXPECT_EQ(node.Position(), Vec3(1, 0, 0));
  body->SetKinematic(false);
  EXPECT_EQ(body->Velocity(), Vec3(0.0f));
  Steps(1);
  EXPECT_NEAR(body->Velocity().y, -10 * kStep, 1e-4f);
}

TEST_F(BodyTest, FrozenAxesStayPutAndCanBeReleased) {
  World().SetGravity({0, -10, 0});
  SceneNode& node = Ball("Ball", {0, 0, 0});
  auto* body = node.Get<RigidBody>();
  body->FreezePosition(false, true, false);
  body->FreezeRotation(true, true, true);
  body->AddForce({1, 1, 0}, ForceMode::VelocityChange);
  body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  Steps(5);
  EXPECT_NEAR(node.Position().y, 0.0f, 1e-6f);
  EXPECT_GT(node.Position().x, 0.05f);
  EXPECT_EQ(body->AngularVelocity(), Vec3(0.0f));
  body->FreezePosition(false, false, false);
  Steps(1);
  // The upward push made while y was frozen must be gone. Had it been kept, a speed of 1 would
  // outweigh the 0.2 that gravity takes in this step, and the ball would rise.
  EXPECT_LT(node.Position().y, 0.0f);
}

TEST_F(BodyTest, CentreOfMassShiftsWhereForcesTurnTheBody) {
  auto* body = Ball("Ball", {0, 0, 0}).Get<RigidBody>();
  body->SetCenterOfMass({0, -1, 0});
  EXPECT_EQ(body->WorldCenterOfMass(), Vec3(0, -1, 0));
  // Pushing at the node origin is now above the centre of mass: it tips the body.
  body->AddForceAtPosition({1, 0, 0}, {0, 0, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_GT(std::abs(body->AngularVelocity().z), 0.01f);
}

TEST_F(BodyTest, SleepingBodiesWakeOnAnyWrite) {
  auto* body = Ball("Ball", {0, 0, 0}).Get<RigidBody>();
  Steps(1);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  body->AddForce({1, 0, 0});
  EXPECT_FALSE(body->IsSleeping());
  // Put to sleep again so that the velocity write is tested on its own. Both checks come before
  // any step, so the write itself must wake the body.
  body->Sleep();
  body->SetVelocity({0, 1, 0});
  EXPECT_FALSE(body->IsSleeping());
}

TEST_F(BodyTest, BallLandsOnFloorAndReportsTheContactOnce) {
  World().SetGravity({0, -10, 0});
  SceneNode& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  floor.Add<EventRecorder>();
  SceneNode& ball = Ball("Ball", {0, 1, 0});
  auto* recorder = ball.Add<EventRecorder>();
  // The ball needs about 16 steps to fall 0.5 onto the floor top at y = 0. The remaining steps are
  // spent resting, so a contact reported again on each step would show up as extra events.
  Steps(100);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
  EXPECT_EQ(recorder->events, std::vector<std::string>{"contact:Floor"});
  EXPECT_EQ(floor.Get<EventRecorder>()->events, std::vector<std::string>{"contact:Ball"});
  EXPECT_GT(recorder->lastContact.normal.y, 0.9f);  // from the floor toward the ball
  EXPECT_NEAR(recorder->lastContact.point.y, 0.0f, 0.05f);
}

TEST_F(BodyTest, IgnoredLayerPairsPassThroughEachOther) {
  LoadScene(
      R"({"layers": {"8": "Ghost"}, "settings": {"ignoreLayerCollisions": [["Ghost", "Default"]]},
    "nodes": [{"name": "Floor", "position": [0, -0.5, 0],
               "components": [{"type": "BoxCollider", "Size": [10, 1, 10]}]},
              {"name": "Ghost", "layer": "Ghost", "position": [0, 1, 0],
               "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}]}]})");
  // One second under default gravity is a fall of nearly 5, well past the underside of the floor
  // at -1.
  Steps(50);
  EXPECT_LT(engine.FindNode("Ghost")->Position().y, -1.0f);
}

TEST_F(BodyTest, ChangingTheLayerUpdatesFilteringAtOnce) {
  World().SetGravity({0, -10, 0});
  // The pair is switched off before any node uses layer 8. The ball first lands on the default
  // layer, proving that the floor holds it, and changes layer while resting there, so an existing
  // contact must be dropped too.
  World().SetLayersCollide(8, 0, false);
  Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  SceneNode& ball = Ball("Ball", {0, 0.6f, 0});
  Steps(20);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
  ball.SetLayer(8);
  Steps(20);
  EXPECT_LT(ball.Position().y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
