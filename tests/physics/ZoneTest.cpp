/*
 * Follows the enter and exit events of a trigger zone as other nodes come, go, are switched off or
 * are destroyed. Both the zone and the visitor carry a recorder, and tests compare the whole list
 * of events, so a repeated or extra event fails as surely as a lost one. Position changes are
 * noticed by stepping the world, whereas switching something off must send its exit at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleMover.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// The members are public because the table of switches below reaches them through a ZoneTest
// reference, which protected access would not allow from the test's derived class.
class ZoneTest : public PhysicsFixture {
 public:
  ZoneTest() {
    World().SetGravity(Vec3(0.0f));
    zone = &Zone("Zone", {0, 0, 0}, {2, 2, 2});
    // The zone covers −1 to 1 along each axis and the visitor starts at 4.5 to 5.5, clear of it.
    visitor = &Box("Visitor", {5, 0, 0}, {1, 1, 1});
    visitor->Add<EventRecorder>();
  }
  Events& ZoneEvents() { return zone->Get<EventRecorder>()->events; }
  Events& VisitorEvents() { return visitor->Get<EventRecorder>()->events; }
  void Enter() {
    visitor->SetPosition({0, 0, 0});
    Steps(3);
  }

  SceneNode* zone;
  SceneNode* visitor;
};

TEST_F(ZoneTest, EnterAndExitOncePerOverlapOnBothNodes) {
  Steps(2);
  EXPECT_TRUE(ZoneEvents().empty());
  Enter();
  // Still overlapping at 0.5, so this move must add no event.
  visitor->SetPosition({0.5f, 0, 0});
  Steps(2);
  visitor->SetPosition({5, 0, 0});
  Steps(2);
  EXPECT_EQ(ZoneEvents(), (Events{"enter:Visitor", "exit:Visitor"}));
  EXPECT_EQ(VisitorEvents(), (Events{"enter:Zone", "exit:Zone"}));
}

TEST_F(ZoneTest, SwitchingOffSendsExitAndOnAgainSendsEnter) {
  const struct {
    const char* name;
    std::function<void(ZoneTest&)> off, on;
  } cases[] = {
      {"collider disabled", [](ZoneTest& t) { t.visitor->Get<BoxCollider>()->SetEnabled(false); },
       [](ZoneTest& t) { t.visitor->Get<BoxCollider>()->SetEnabled(true); }},
      {"node deactivated", [](ZoneTest& t) { t.visitor->SetActive(false); },
       [](ZoneTest& t) { t.visitor->SetActive(true); }},
      {"zone disabled", [](ZoneTest& t) { t.zone->Get<BoxCollider>()->SetEnabled(false); },
       [](ZoneTest& t) { t.zone->Get<BoxCollider>()->SetEnabled(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the events of the previous case, including the exit caused by moving the visitor away
    // at its end.
    ZoneEvents().clear();
    Enter();
    c.off(*this);
    // Checked before any step, so the exit has to come from the switching itself; the enter after
    // switching on may wait for a step.
    EXPECT_EQ(ZoneEvents(), (Events{"enter:Visitor", "exit:Visitor"}));
    Steps(2);
    c.on(*this);
    Steps(2);
    EXPECT_EQ(ZoneEvents(), (Events{"enter:Visitor", "exit:Visitor", "enter:Visitor"}));
    visitor->SetPosition({5, 0, 0});
    Steps(2);
  }
}

TEST_F(ZoneTest, DestroyingAnOverlappingNodeSendsExit) {
  Enter();
  engine.Destroy(*visitor);
  // The destroyed node is gone only after a frame has run.
  engine.RunFrame(0);
  EXPECT_EQ(ZoneEvents(), (Events{"enter:Visitor", "exit:Visitor"}));
}

// Two static shapes overlapping do not touch as solids either.
TEST_F(ZoneTest, TurningTheZoneSolidEndsTheOverlap) {
  Enter();
  zone->Get<BoxCollider>()->SetTrigger(false);
  Steps(1);
  EXPECT_EQ(ZoneEvents(), (Events{"enter:Visitor", "exit:Visitor"}));
}

TEST_F(ZoneTest, FallingBodyAndMoverAreSeen) {
  World().SetGravity({0, -10, 0});
  SceneNode& ball = Ball("Ball", {0, 3, 0}, 0.25f);
  // In 1.2 s the ball falls about 7 units, from above the zone to well below it.
  Steps(60);
  EXPECT_EQ(ZoneEvents(), (Events{"enter:Ball", "exit:Ball"}));
  engine.Destroy(ball);
  engine.RunFrame(0);

  ZoneEvents().clear();
  SceneNode& hero = engine.CreateNode("Hero");
  hero.SetPosition({-5, 0, 0});
  auto* mover = hero.Add<CapsuleMover>();
  mover->SetHeight(1.0f);
  mover->SetRadius(0.25f);
  mover->Move({5, 0, 0});  // zones never block the mover
  EXPECT_NEAR(hero.Position().x, 0.0f, 1e-4f);
  // The mover now stands in the middle of the zone, and this step reports the enter before the
  // next move takes it out.
  Steps(1);
  mover->Move({5, 0, 0});
  Steps(1);
  EXPECT_EQ(ZoneEvents(), (Events{"enter:Hero", "exit:Hero"}));
}

}  // namespace
}  // namespace engine::testing
