/*
 * Sweeps one capsule through small scenes twice, once with the mover's own sweep and once with
 * Bullet's, and compares the two results. Each case first removes the previous case's shapes and
 * then builds its own. The reference sweep runs before the mover's, on the same capsule shape and
 * the same start and end, so a difference can only come from how the impact is found. Travel and
 * normal are compared only when there is a hit, after both sweeps agree that there is one.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

// The mover's sweeps find impacts with primitives on their own; they must agree with Bullet's
// general convex sweep on where the capsule stops and which way the surface faces.
class MoverSweepTest : public PhysicsFixture {
 protected:
  MoverSweepTest() {
    World().SetGravity(Vec3(0.0f));
    SceneNode& hero = engine.CreateNode("Hero");
    // Parked well below the scenes, since the sweeps take their start and end from the case and
    // not from this node.
    hero.SetPosition({0, -20, 0});
    mover = hero.Add<CapsuleMover>();
    mover->SetRadius(0.4f);
    mover->SetHeight(1.8f);
  }

  // A miss leaves travel and normal at zero, so they mean something only when hit is true.
  struct Result {
    bool hit = false;
    float travel = 0;  // along the motion, in world units
    Vec3 normal{0.0f};
  };

  Result Swept(Vec3 from, Vec3 to) {
    // The case has just placed its nodes, so the world takes over their transforms before it is
    // swept.
    World().SyncFromNodes();
    auto hit = World().SweepForMover(*mover, Capsule(), from, to);
    if (!hit) return {};
    // The sweep gives a fraction of the motion. Landing on the floor from a centre at 1.5 with
    // half height 0.9 leaves 0.6 of a 1.3 motion, a fraction of about 0.46, which becomes 0.6
    // again here.
    return {true, hit->fraction * glm::distance(from, to), hit->normal};
  }

  // Bullet's own sweep, refusing what the mover refuses: itself and surfaces it moves away from.
  Result Reference(Vec3 from, Vec3 to) {
    struct Closest : btCollisionWorld::ClosestConvexResultCallback {
      Closest(const btCollisionObject* self, btVector3 from, btVector3 to)
          : ClosestConvexResultCallback(from, to), self(self), motion(to - from) {}
      // Replaces Bullet's group and mask test, so layers play no part and only the mover's own
      // object is left out.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self;
      }
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                               bool normalInWorld) override {
        btVector3 normal = normalInWorld
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // A normal that does not oppose the motion belongs to a surface being left or slid along.
        // Returning the unchanged fraction keeps the sweep looking for other hits as far as
        // before.
        if (normal.dot(motion) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
      }
      const btCollisionObject* self;
      btVector3 motion;
    };
    World().SyncFromNodes();
    btVector3 start(from.x, from.y, from.z), end(to.x, to.y, to.z);
    Closest closest(mover->OwnObject(), start, end);
    World().Bullet().convexSweepTest(&Capsule(), btTransform(btQuaternion::getIdentity(), start),
                                     btTransform(btQuaternion::getIdentity(), end), closest, 0);
    if (!closest.hasHit()) return {};
    const btVector3& n = closest.m_hitNormalWorld;
    return {true, closest.m_closestHitFraction * glm::distance(from, to),
            Vec3(n.x(), n.y(), n.z())};
  }

  const btConvexShape& Capsule() { return static_cast<const btConvexShape&>(mover->Shape()); }

  CapsuleMover* mover;
};

TEST_F(MoverSweepTest, AgreesWithBulletOnPrimitives) {
  struct Case {
    // The shapes are built by a function so that they exist only while their own case runs.
    const char* name;
    std::function<void()> build;
    Vec3 from, to;
    bool hits;
  };
  const Case cases[] = {
      {"down onto a floor",
       [this] {
         Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
       },
       {0, 1.5f, 0},
       {0, 0.2f, 0},
       true},
      {"onto the edge of a tilted box",
       [this] {
         // Turned by 45 degrees, the cube has its ridge at y = √2, about 1.41, above x = 0. The
         // capsule comes down 0.3 beside it, so contact falls close to where ridge and slope meet.
         Box("Tilted", {0, 0, 0}, {2, 2, 2}).SetEulerAngles({0, 0, 45});
       },
       {0.3f, 3, 0.2f},
       {0.3f, 0, 0.2f},
       true},
      {"into a turned and tipped wall",
       [this] {
         Box("Wall", {3, 1, 0}, {1, 4, 6}).SetEulerAngles({20, 35, 0});
       },
       {0, 1, 0},
       {5, 1.2f, 1},
       true},
      {"into a box edge at waist height",
       [this] {
         // The near edge lies at y = 1, z = 3 − 0.71 = 2.29. The capsule's straight part reaches
         // 0.5 above and below its centre, so the edge meets the side and not a rounded end, after
         // about 1.89.
         Box("Tilted", {0, 1, 3}, {4, 1, 1}).SetEulerAngles({45, 0, 0});
       },
       {0, 1.2f, 0},
       {0, 1.1f, 4},
       true},
      {"into a sphere",
       [this] {
         // Passing 0.3 off centre with radii summing to 0.9, the capsule stops √(0.81 − 0.09) ≈
         // 0.85 before x = 2, and the normal is turned sideways.
         engine.CreateNode("Ball").Add<SphereCollider>()->SetRadius(0.5f);
         engine.FindNode("Ball")->SetPosition({2, 1, 0});
       },
       {0, 1, 0.3f},
       {3, 1, 0.3f},
       true},
      {"into a lying capsule",
       [this] {
         SceneNode& log = engine.CreateNode("Log");
         log.SetPosition({2, 0.3f, 0.5f});
         log.SetEulerAngles({90, 0, 0});
         auto* capsule = log.Add<CapsuleCollider>();
         capsule->SetRadius(0.3f);
         capsule->SetHeight(3);
       },
       {0, 1, 0},
       {3, 0.5f, 0},
       true},
      {"into a box of a body",
       [this] {
         SceneNode& cart = engine.CreateNode("Cart");
         cart.SetPosition({2, 0, 0});
         cart.Add<RigidBody>()->SetKinematic(true);
         SceneNode& side = engine.CreateNode("Side", &cart);
         // The collider sits at x = 2.5 through its parent, so its near face is at 2.4 and the
         // capsule stops at 2.0.
         side.SetLocalPosition({0.5f, 1, 0});
         side.Add<BoxCollider>()->SetSize({0.2f, 2, 2});
       },
       {0, 1, 0},
       {4, 1, 0},
       true},
      {"past a corner",
       [this] {
         Box("Crate", {2, 1, 2}, {1, 1, 1});
       },
       {0, 1, 0},
       {4, 1, 0.7f},
       false},
      {"away from a touching wall",
       [this] {
         // The wall's face is at x = 0.5, exactly where a capsule of radius 0.4 at x = 0.1 ends.
         // This case and the next differ only in direction, which decides whether the contact
         // counts.
         Box("Wall", {1.0f, 1, 0}, {1, 4, 4});
       },
       {0.1f, 1, 0},
       {-1, 1, 0},
       false},
      {"further into a touching wall",
       [this] {
         Box("Wall", {1.0f, 1, 0}, {1, 4, 4});
       },
       {0.1f, 1, 0},
       {1, 1, 0},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These are the root nodes of all the cases; "Side" hangs under "Cart". "Hero" must stay, as
    // the mover is used by every case.
    for (const char* old : {"Floor", "Tilted", "Wall", "Ball", "Log", "Cart", "Crate"})
      if (SceneNode* node = engine.FindNode(old)) engine.Destroy(*node);
    engine.RunFrame(1.0 / 60);  // the last case's shapes leave the world
    c.build();
    Result expected = Reference(c.from, c.to);
    Result actual = Swept(c.from, c.to);
    // Checks the scene itself first: if Bullet does not see what the case describes, agreement
    // between the sweeps would prove nothing.
    ASSERT_EQ(expected.hit, c.hits);
    ASSERT_EQ(actual.hit, expected.hit);
    if (!expected.hit) continue;
    EXPECT_NEAR(actual.travel, expected.travel, 1.5e-3f);
    // Between unit vectors a distance of 0.01 is an angle of about 0.6 degrees.
    EXPECT_NEAR(glm::distance(actual.normal, expected.normal), 0.0f, 0.01f);
  }
}

}  // namespace
}  // namespace engine::testing
