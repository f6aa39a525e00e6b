/*
 * Checks the 2D physics world through nodes carrying 2D boxes, circles and bodies: motion and
 * forces, frozen axes, trigger events, bounds and box casts. Tests that need motion advance the
 * world by fixed steps of 0.02 s, so expected speeds and positions can be worked out by hand. The
 * cast tests mostly query right after placing nodes, without a step. Several of them pin down the
 * starting contact: a shape already touched or overlapped is reported at distance zero, whichever
 * way the cast goes.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine::testing {
namespace {

class Physics2DTest : public PhysicsFixture {
 protected:
  PhysicsWorld2D& World2D() { return engine.System<PhysicsWorld2D>(); }
  void Steps2D(int count) {
    // A frame of zero length lets newly added scripts begin, so that they receive the events of
    // the steps below.
    engine.RunFrame(0);
    for (int i = 0; i < count; ++i) World2D().FixedStep(0.02);
  }
  // The box is 1 high and centred at −0.5, which puts its top at y = 0; it reaches from x = −10 to
  // 10.
  SceneNode& Ground() {
    SceneNode& ground = engine.CreateNode("Ground");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider2D>()->SetSize({20, 1});
    return ground;
  }
  // The collider keeps its default size of 1 × 1, so a crate at rest on the ground has its centre
  // at y = 0.5.
  SceneNode& Crate(const std::string& name, Vec3 position) {
    SceneNode& node = engine.CreateNode(name);
    node.SetPosition(position);
    node.Add<BoxCollider2D>();
    node.Add<RigidBody2D>();
    return node;
  }
};

TEST_F(Physics2DTest, BodiesFallLandAndKeepTheirDepth) {
  Ground();
  SceneNode& crate = Crate("Crate", {0, 3, 7});
  Steps2D(150);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
  // Compared exactly, because the 2D simulation must leave z untouched and not merely close.
  EXPECT_EQ(crate.Position().z, 7.0f);
}

TEST_F(Physics2DTest, VelocityForcesImpulsesAndGravityScale) {
  World2D().SetGravity({0, -10});
  auto* body = Crate("Crate", {0, 0, 0}).Get<RigidBody2D>();
  body->SetMass(2);
  // With gravity off, the velocity shows the impulse and the force alone.
  body->SetGravityScale(0);
  body->AddForce({0, 4}, ForceMode2D::Impulse);
  // An impulse acts at once, before any step: 4 / mass 2 = 2. The mass therefore has to be set
  // first.
  EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-5f);
  body->AddForce({10, 0});
  Steps2D(1);
  // A plain force acts over the step: 10 / 2 × 0.02 = 0.1.
  EXPECT_NEAR(body->Velocity().x, 10 * 0.02f / 2, 1e-5f);
  EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-5f);
  body->SetGravityScale(1);
  Steps2D(1);
  // One step of gravity takes off 10 × 0.02 = 0.2, leaving 1.8.
  EXPECT_NEAR(body->Velocity().y, 2.0f - 10 * 0.02f, 1e-4f);
}

TEST_F(Physics2DTest, FrozenAxesAndRotation) {
  SceneNode& node = Crate("Crate", {0, 0, 0});
  auto* body = node.Get<RigidBody2D>();
  // Only x is frozen, so the body still falls while its sideways velocity and its spin have no
  // effect.
  body->FreezePosition(true, false);
  body->FreezeRotation(true);
  body->SetVelocity({5, 0});
  body->AddTorque(100, ForceMode2D::Impulse);
  Steps2D(10);
  EXPECT_EQ(node.Position().x, 0.0f);
  EXPECT_LT(node.Position().y, -0.1f);
  EXPECT_NEAR(node.EulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(Physics2DTest, TriggersSendEnter2DToBothNodesOnce) {
  SceneNode& zone = engine.CreateNode("Zone2D");
  auto* area = zone.Add<BoxCollider2D>();
  area->SetSize({2, 2});
  area->SetTrigger(true);
  auto* zoneEvents = zone.Add<EventRecorder>();
  SceneNode& ball = engine.CreateNode("Ball");
  ball.SetPosition({0, 3, 0});
  ball.Add<CircleCollider2D>()->SetRadius(0.25f);
  ball.Add<RigidBody2D>();
  auto* ballEvents = ball.Add<EventRecorder>();
  Steps2D(100);
  // The ball falls right through the zone, but the recorder notes no 2D exits, so a single enter
  // is the whole list.
  EXPECT_EQ(zoneEvents->events, std::vector<std::string>{"enter2D:Ball"});
  EXPECT_EQ(ballEvents->events, std::vector<std::string>{"enter2D:Zone2D"});
}

TEST_F(Physics2DTest, CollidersReportTheirBounds) {
  SceneNode& node = engine.CreateNode("Thing");
  node.SetPosition({1, 2, 0});
  auto* box = node.Add<BoxCollider2D>();
  box->SetOffset({0.5f, 0});
  box->SetSize({2, 4});
  Bounds2D bounds = box->Bounds();
  // The offset moves the box from its node: 1 + 0.5 = 1.5.
  EXPECT_NEAR(bounds.center.x, 1.5f, 1e-4f);
  EXPECT_NEAR(bounds.center.y, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.size.x, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.size.y, 4.0f, 1e-4f);
  auto* circle = node.Add<CircleCollider2D>();
  circle->SetRadius(0.5f);
  EXPECT_NEAR(circle->Bounds().size.x, 1.0f, 1e-4f);
}

TEST_F(Physics2DTest, AMovingBodysBoundsAreWhereItIsNow) {
  World2D().SetGravity({0, 0});
  SceneNode& crate = Crate("Crate", {0, 0, 0});
  crate.Get<RigidBody2D>()->SetVelocity({10, -10});
  // At 10 units per second each step moves the crate 0.2 along both axes. Bounds that were
  // stretched along the motion would be larger than 1, and stale ones would lag behind the node.
  Steps2D(3);
  Bounds2D bounds = crate.Get<BoxCollider2D>()->Bounds();
  EXPECT_NEAR(bounds.size.x, 1.0f, 1e-4f);
  EXPECT_NEAR(bounds.size.y, 1.0f, 1e-4f);
  EXPECT_NEAR(bounds.center.x, crate.Position().x, 1e-4f);
  EXPECT_NEAR(bounds.center.y, crate.Position().y, 1e-4f);
}

TEST_F(Physics2DTest, BoxCastFindsTheFirstSolidShape) {
  Ground();
  SceneNode& zone = engine.CreateNode("Zone2D");
  // The zone's top is at −0.2 + 0.5 = 0.3, above the ground, so a cast that did not skip triggers
  // would meet it first.
  zone.SetPosition({0, -0.2f, 0});
  zone.Add<BoxCollider2D>()->SetTrigger(true);
  auto hit = World2D().BoxCast({0, 2}, {1, 1}, 0, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Ground");
  // The cast box's lower side starts at 2 − 0.5 = 1.5 above the ground, which is why a cast of
  // length 1 finds nothing.
  EXPECT_NEAR(hit->distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(World2D().BoxCast({0, 2}, {1, 1}, 0, {0, -1}, 1.0f));
  EXPECT_FALSE(World2D().BoxCast({0, 2}, {1, 1}, 0, {0, 1}, 10));
  auto trigger = World2D().BoxCast({0, 2}, {1, 1}, 0, {0, -1}, 10, LayerMask::Everything(), true);
  ASSERT_TRUE(trigger);
  EXPECT_EQ(trigger->node->Name(), "Zone2D");
}

// Boxes (1 × 1 unless said) against the ground, whose top is at y = 0, cast down by 0.08.
struct StartingContact {
  const char* what;
  Vec2 center;
  Vec2 size;
  Vec2 direction;
  float distance;  // expected
  Vec2 normal;     // expected
};
// GoogleTest finds this overload by the argument's type and uses it to print the case in its
// messages.
void PrintTo(const StartingContact& c, std::ostream* out) {
  *out << c.what;
}

class BoxCastAtStart : public Physics2DTest,
                       public ::testing::WithParamInterface<StartingContact> {};

TEST_P(BoxCastAtStart, MeetsWhatItTouchesOrOverlapsAtDistanceZero) {
  const StartingContact& c = GetParam();
  Ground();
  auto hit = World2D().BoxCast(c.center, c.size, 0, c.direction, 0.08f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Ground");
  EXPECT_NEAR(hit->distance, c.distance, 0.015f);
  EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
  EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
}

// A box of height 1 touches the ground with its centre at 0.5. At 0.2 its lower side is 0.3 deep,
// yet distance 0 and an upward normal are still expected. At 0.55 there is a gap of 0.05, inside
// the 0.08 cast, so that is the distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCastAtStart,
    ::testing::Values(StartingContact{"touching", {0, 0.5f}, {1, 1}, {0, -1}, 0, {0, 1}},
                      StartingContact{"in the skin", {0, 0.49f}, {1, 1}, {0, -1}, 0, {0, 1}},
                      StartingContact{"sunk in", {0, 0.2f}, {1, 1}, {0, -1}, 0, {0, 1}},
                      StartingContact{"cast away", {0, 0.5f}, {1, 1}, {0, 1}, 0, {0, 1}},
                      StartingContact{"sideways", {0, 0.5f}, {1, 1}, {1, 0}, 0, {0, 1}},
                      StartingContact{
                          "a little above", {0, 0.55f}, {1, 1}, {0, -1}, 0.05f, {0, 1}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "in the skin" becomes
      // "intheskin". The names must stay different from each other once the spaces are gone.
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(Physics2DTest, ABoxRestingOnTheGroundMeetsItAtDistanceZero) {
  Ground();
  SceneNode& crate = Crate("Crate", {3, 1, 0});
  Steps2D(100);
  Bounds2D bounds = crate.Get<BoxCollider2D>()->Bounds();
  crate.SetLayer(LayerTable::kIgnoreRaycast);  // so the cast does not meet the crate itself
  auto hit = World2D().BoxCast(bounds.center, bounds.size, 0, {0, -1}, 0.08f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Ground");
  // Exactly zero, although the crate lies where the simulation left it and not at a position
  // chosen to touch.
  EXPECT_EQ(hit->distance, 0.0f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 0.0f, 0.02f);
}

TEST_F(Physics2DTest, BoxCastMeetsACircleItTouchesAtDistanceZero) {
  SceneNode& ball = engine.CreateNode("Ball");
  ball.Add<CircleCollider2D>()->SetRadius(0.5f);
  // The box's left side is at 1 − 0.5 = 0.5, just on the circle. The cast leads away from it and
  // still reports the contact; from 1.1 there is a gap of 0.1 and nothing is met.
  auto hit = World2D().BoxCast({1.0f, 0}, {1, 1}, 0, {1, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->distance, 0.0f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 0.5f, 0.01f);
  EXPECT_FALSE(World2D().BoxCast({1.1f, 0}, {1, 1}, 0, {1, 0}, 1));
}

}  // namespace
}  // namespace engine::testing
