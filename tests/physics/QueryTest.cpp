/*
 * Fires rays, sphere casts and overlap spheres at one small world and checks which shapes they
 * report, how far away and in what order. The fixture lines up its shapes along +X, and the tests
 * filter them by layer mask and by whether triggers count. Several tests then move, resize, turn,
 * switch off or relayer a shape and query again without running a physics step, because a query
 * has to see the current state of the nodes. The last test needs no world: it checks how a screen
 * pixel becomes a ray.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/ScreenRay.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

// Along +X from the origin: a zone at x = 2 (Ignore Raycast), a trigger on Default at x = 4,
// a wall at x = 6 on layer 8, a wall at x = 10 (Default) on a body.
class QueryTest : public PhysicsFixture {
 protected:
  // Every shape here is one unit thick in x, so the near faces lie at 1.5, 3.5, 5.5 and 9.5. The
  // distances expected below follow from these numbers, so moving or resizing a shape here changes
  // them too.
  QueryTest() {
    World().SetGravity(Vec3(0.0f));
    Zone("Zone", {2, 0, 0}, {1, 4, 4});
    Box("Trigger", {4, 0, 0}, {1, 4, 4}).Get<BoxCollider>()->SetTrigger(true);
    Box("Wall8", {6, 0, 0}, {1, 4, 4}, 8);
    SceneNode& car = engine.CreateNode("Car");
    car.SetPosition({10, 0, 0});
    car.Add<RigidBody>();
    SceneNode& panel = engine.CreateNode("Panel", &car);
    panel.Add<BoxCollider>()->SetSize({1, 4, 4});
  }
  // Gives the name of the node that holds the collider, not of its body, so a hit on the car reads
  // "Panel". A miss becomes "none", which lets the tables list it like any other result.
  std::string FirstHit(Vec3 origin, Vec3 direction, float distance, QueryOptions options) {
    auto hit = World().Raycast(origin, direction, distance, options);
    return hit ? hit->node->Name() : "none";
  }
};

TEST_F(QueryTest, RaysHitByLayerAndTriggerOption) {
  QueryOptions everything{LayerMask::Everything(), true};
  QueryOptions solidOnly{LayerMask::Everything(), false};
  QueryOptions defaultOnly{LayerMask::Of(0), true};
  // The two length cases sit on either side of Wall8's near face at 5.5: a ray of 5.4 ends short
  // of it and one of 5.6 reaches it. The ray that starts at x = 6 is inside Wall8, which is not
  // reported, so the first hit is Panel.
  const struct {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float distance;
    QueryOptions options;
    const char* expected;
  } cases[] = {
      {"default mask skips Ignore Raycast", {0, 0, 0}, {1, 0, 0}, 100, {}, "Trigger"},
      {"every layer", {0, 0, 0}, {1, 0, 0}, 100, everything, "Zone"},
      {"triggers excluded", {0, 0, 0}, {1, 0, 0}, 100, solidOnly, "Wall8"},
      {"layer mask", {0, 0, 0}, {1, 0, 0}, 100, {LayerMask::Of(0), false}, "Panel"},
      {"direction is normalized", {0, 0, 0}, {7, 0, 0}, 100, solidOnly, "Wall8"},
      {"too short", {0, 0, 0}, {1, 0, 0}, 5.4f, solidOnly, "none"},
      {"just long enough", {0, 0, 0}, {1, 0, 0}, 5.6f, solidOnly, "Wall8"},
      {"origin inside a shape", {6, 0, 0}, {1, 0, 0}, 100, solidOnly, "Panel"},
      {"pointing away", {0, 0, 0}, {-1, 0, 0}, 100, everything, "none"},
      {"backwards from the far side", {20, 0, 0}, {-1, 0, 0}, 100, defaultOnly, "Panel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstHit(c.origin, c.direction, c.distance, c.options), c.expected);
  }
}

TEST_F(QueryTest, HitGivesPointNormalDistanceAndNodes) {
  auto hit = World().Raycast({20, 0, 0}, {-1, 0, 0}, 100, {LayerMask::Of(0), false});
  ASSERT_TRUE(hit);
  // Panel spans x = 9.5 to 10.5 and the ray comes from x = 20, so it meets the far face at 10.5
  // after 9.5 units.
  EXPECT_NEAR(hit->point.x, 10.5f, 1e-3f);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-3f);  // facing the origin
  EXPECT_EQ(hit->node->Name(), "Panel");
  // The collider sits on the child Panel while the RigidBody is on its parent Car, so the two
  // nodes of the hit differ.
  EXPECT_EQ(hit->bodyNode->Name(), "Car");
  EXPECT_EQ(hit->collider.Get(), engine.FindNode("Panel")->Get<BoxCollider>());

  auto fixed = World().Raycast({0, 0, 0}, {1, 0, 0}, 100, {LayerMask::Of(8), false});
  ASSERT_TRUE(fixed);
  EXPECT_FALSE(fixed->bodyNode);
  EXPECT_NEAR(fixed->normal.x, -1.0f, 1e-3f);
}

TEST_F(QueryTest, AllHitsAreSortedAndFiltered) {
  auto hits = World().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, {LayerMask::Everything(), true});
  std::vector<std::string> names;
  for (const auto& hit : hits) names.push_back(hit.node->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Trigger", "Wall8", "Panel"}));
  // The default options still count triggers but leave out the zone's layer, so three of the four
  // shapes remain.
  EXPECT_EQ(World().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, {}).size(), 3u);
}

TEST_F(QueryTest, SwitchedOffCollidersAreNeverHit) {
  engine.FindNode("Wall8")->Get<BoxCollider>()->SetEnabled(false);
  // Switching off the whole node must hide its collider just as switching off the collider itself
  // does. The trigger stays off to the end, so Wall8 is the first hit once it is back.
  engine.FindNode("Trigger")->SetActive(false);
  EXPECT_EQ(FirstHit({0, 0, 0}, {1, 0, 0}, 100, {}), "Panel");
  engine.FindNode("Wall8")->Get<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(FirstHit({0, 0, 0}, {1, 0, 0}, 100, {}), "Wall8");
}

TEST_F(QueryTest, QueriesSeeNodesMovedSinceTheLastStep) {
  // Wall8 now spans 0.5 to 1.5 and so comes first, with no step run between the move and the
  // query.
  engine.FindNode("Wall8")->SetPosition({1, 0, 0});
  auto hit = World().Raycast({0, 0, 0}, {1, 0, 0}, 100, {});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Wall8");
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
  // Only the parent moves. Panel goes with it to y = 50, and its half height of 2 leaves the ray
  // at y = 0 clear.
  engine.FindNode("Car")->SetPosition({10, 50, 0});
  EXPECT_EQ(FirstHit({20, 0, 0}, {-1, 0, 0}, 100, {LayerMask::Of(0), false}), "none");
}

// A query made after another one sees the changes made in between, however they reached the node.
TEST_F(QueryTest, QueriesSeeChangesMadeThroughParentsAndLayers) {
  struct Case {
    const char* what;
    std::function<void(SceneNode& holder, SceneNode& probe)> change;
  };
  const Case cases[] = {
      {"parent moved",
       [](SceneNode& holder, SceneNode&) {
         holder.SetPosition({0, 50, 0});
       }},
      {"parent turned",
       [](SceneNode& holder, SceneNode&) {
         // A quarter turn about Y swings the probe from z = 3 round to the x axis, out of the path
         // of a ray along +Z.
         holder.SetEulerAngles({0, 90, 0});
       }},
      {"layer changed", [](SceneNode&, SceneNode& probe) { probe.SetLayer(8); }},
  };
  // Holders and probes are not destroyed between cases. Each change takes its probe off the ray or
  // off layer 0, so the next case starts with a clear path.
  for (const Case& c : cases) {
    SceneNode& holder = engine.CreateNode("Holder");
    SceneNode& probe = engine.CreateNode("Probe", &holder);
    probe.SetPosition({0, 0, 3});
    probe.Add<BoxCollider>()->SetSize({1, 1, 0.5f});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, {LayerMask::Of(0), false}), "Probe") << c.what;
    c.change(holder, probe);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, {LayerMask::Of(0), false}), "none") << c.what;
  }
}

TEST_F(QueryTest, ResizingAndTurningSolidTakeEffectAtOnce) {
  auto* trigger = engine.FindNode("Trigger")->Get<BoxCollider>();
  trigger->SetTrigger(false);
  // Three units thick around x = 4, the near face moves from 3.5 to 2.5. The query leaves triggers
  // out, so the hit also shows that the shape has become solid.
  trigger->SetSize({3, 4, 4});
  auto hit = World().Raycast({0, 0, 0}, {1, 0, 0}, 100, {LayerMask::Everything(), false});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Trigger");
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
  auto hit = World().SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100, {LayerMask::Of(8), false});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "Wall8");
  // The distance is how far the centre travels: the face at 5.5 less the radius of 0.5.
  EXPECT_NEAR(hit->distance, 5.0f, 0.02f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-2f);
  // The wall's top is at y = 2. At height 3 the sphere's lowest point is 2.5 and passes over; at
  // 2.4 it is 1.9 and touches.
  EXPECT_FALSE(World().SphereCast({0, 3, 0}, 0.5f, {1, 0, 0}, 100, {LayerMask::Of(8), false}));
  EXPECT_TRUE(World().SphereCast({0, 2.4f, 0}, 0.5f, {1, 0, 0}, 100, {LayerMask::Of(8), false}));
}

TEST_F(QueryTest, OverlapSphereFindsShapesItTouches) {
  auto names = [&](Vec3 centre, float radius, QueryOptions options) {
    std::vector<std::string> found;
    for (Collider* collider : World().OverlapSphere(centre, radius, options))
      found.push_back(collider->Node().Name());
    // Sorted so that the expected lists do not depend on the order in which the world returns the
    // colliders.
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_EQ(names({5, 0, 0}, 1.0f, {LayerMask::Everything(), true}),
            (std::vector<std::string>{"Trigger", "Wall8"}));
  EXPECT_EQ(names({5, 0, 0}, 1.0f, {LayerMask::Everything(), false}),
            (std::vector<std::string>{"Wall8"}));
  EXPECT_EQ(names({2, 0, 0}, 0.1f, {}), std::vector<std::string>{});
  // This sphere covers x = 7.6 to 8.4, inside the gap between Wall8's end at 6.5 and Panel's start
  // at 9.5.
  EXPECT_EQ(names({8, 0, 0}, 0.4f, {}), std::vector<std::string>{});
  // Shapes of bodies too, whichever order the shape pair puts the query sphere in.
  EXPECT_EQ(names({9, 0, 0}, 0.8f, {}), std::vector<std::string>{"Panel"});
  SceneNode& ball = engine.CreateNode("Ball");
  ball.SetPosition({0, 10, 0});
  ball.Add<RigidBody>();
  ball.Add<SphereCollider>()->SetRadius(0.5f);
  // The ball's top is at y = 10.5. The first sphere reaches down to 10.4 and touches it, the
  // second only to 10.8.
  EXPECT_EQ(names({0, 10.8f, 0}, 0.4f, {}), std::vector<std::string>{"Ball"});
  EXPECT_EQ(names({0, 11.2f, 0}, 0.4f, {}), std::vector<std::string>{});
}

TEST(ScreenRayTest, PixelsMapThroughTheFieldOfView) {
  Vec2 view{200, 100};
  Ray centre = ScreenPointToRay({1, 2, 3}, kIdentityRotation, 90, view, {100, 50});
  EXPECT_EQ(centre.origin, Vec3(1, 2, 3));
  EXPECT_NEAR(glm::distance(centre.direction, kForward), 0.0f, 1e-6f);
  Ray top = ScreenPointToRay({0, 0, 0}, kIdentityRotation, 90, view, {100, 100});
  // Pixel rows count up from the bottom, so y = 100 is the top edge. Half of the 90 degree
  // vertical field of view gives 45 degrees there.
  EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 45.0f, 1e-3f);
  Ray right = ScreenPointToRay({0, 0, 0}, kIdentityRotation, 90, view, {200, 50});
  EXPECT_NEAR(right.direction.x / right.direction.z, 2.0f, 1e-4f);  // aspect 2
}

}  // namespace
}  // namespace engine::testing
