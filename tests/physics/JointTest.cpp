/*
 * Checks the joint drive formula on its own, then joints holding a wheel on a vertical spring. In
 * the wheel tests all axes but y are locked, so the height alone shows the balance of weight,
 * spring and limit. Each scene runs long enough to settle before its height is compared with the
 * hand-worked one.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

// The force is spring * (target - x) - damper * v, so the second case gives 100 * -0.5 - 10 * 2 =
// -70. The maximum clamps both signs, and acceleration mode multiplies by the mass: 100 * 5 = 500.
TEST(JointDriveTest, ForceIsTheClampedSpringAndDamper) {
  const struct {
    JointDrive drive;
    float target, x, v, mass, expected;
  } cases[] = {
      {{100, 10, 1e9f, DriveMode::Force}, 1, 0, 0, 5, 100},
      {{100, 10, 1e9f, DriveMode::Force}, 0, 0.5f, 2, 5, -70},
      {{100, 10, 30, DriveMode::Force}, 1, 0, 0, 5, 30},
      {{100, 10, 30, DriveMode::Force}, -1, 0, 0, 5, -30},
      {{100, 0, 1e9f, DriveMode::Acceleration}, 1, 0, 0, 5, 500},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(c.drive.ForceFor(c.target, c.x, c.v, c.mass), c.expected);
}

class JointTest : public PhysicsFixture {};

// A wheel hanging under a fixed frame on a vertical spring settles where the spring carries its
// weight: x = −m·g/k, however stiff the spring.
TEST_F(JointTest, SuspensionSettlesWhereTheSpringCarriesTheWeight) {
  const struct { float spring, damper, mass; } cases[] = {{400, 40, 2}, {30000, 1500, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spring);
    World().SetGravity({0, -10, 0});
    SceneNode& wheel = Ball("Wheel", {0, 0, 0}, 0.3f, c.mass);
    wheel.Get<RigidBody>()->SetAngularDrag(0);
    auto* joint = wheel.Add<ConfigurableJoint>();
    for (int axis = 0; axis < 3; ++axis) joint->SetAngularMotion(axis, JointMotion::Locked);
    joint->SetLinearMotion(0, JointMotion::Locked);
    joint->SetLinearMotion(2, JointMotion::Locked);
    joint->SetLinearMotion(1, JointMotion::Limited);
    joint->SetLinearLimit(1.0f);
    joint->SetDrive(1, {c.spring, c.damper, 1e9f, DriveMode::Force});
    Steps(300);
    float expected = -c.mass * 10 / c.spring;
    // The sag is 2 * 10 / 400 = 0.05 for the soft spring and about 0.0067 for the stiff one. Five
    // percent of the latter is tiny, so the tolerance has a floor of 0.002.
    EXPECT_NEAR(wheel.Position().y, expected, std::max(0.002f, std::abs(expected) * 0.05f));
    EXPECT_NEAR(wheel.Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(joint->CurrentOffset().y, wheel.Position().y, 1e-3f);
    engine.Destroy(wheel);
    engine.RunFrame(0);
  }
}

TEST_F(JointTest, LimitHoldsAWeakSpring) {
  World().SetGravity({0, -10, 0});
  SceneNode& car = Ball("Car", {0, 0, 0}, 0.5f, 100);
  // Kinematic, so neither gravity nor the hanging wheel can pull the car down.
  car.Get<RigidBody>()->SetKinematic(true);
  SceneNode& wheel = Ball("Wheel", {0, -1, 0}, 0.3f, 10);
  auto* joint = wheel.Add<ConfigurableJoint>();
  joint->SetConnectedBody(car.Get<RigidBody>());
  for (int axis = 0; axis < 3; ++axis) joint->SetAngularMotion(axis, JointMotion::Locked);
  joint->SetLinearMotion(0, JointMotion::Locked);
  joint->SetLinearMotion(2, JointMotion::Locked);
  joint->SetLinearMotion(1, JointMotion::Limited);
  joint->SetLinearLimit(0.2f);
  // This spring alone would sag 10 * 10 / 10 = 10, so the limit of 0.2 is what stops the wheel, at
  // -1.2.
  joint->SetDrive(1, {10, 5, 1e9f, DriveMode::Force});
  Steps(200);
  EXPECT_NEAR(wheel.Position().y, -1.2f, 0.03f);
  // The connected body carries the anchor with it.
  car.SetPosition({0, 5, 0});
  Steps(200);
  // The anchor keeps its offset of -1 from the car, so the wheel hangs at 5 - 1 - 0.2 = 3.8.
  EXPECT_NEAR(wheel.Position().y, 3.8f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
