/*
 * Plays blasts through in the first-person scene, some set off by a shot and others by spawning a
 * shattered prop directly. An intact prop is replaced by a clone of its broken template, whose
 * Explosion goes off when that clone begins, so the tests run a frame between the cause and its
 * checks. Effects are read from the scene itself: which nodes still exist, whether a crate is
 * still kinematic, how far it moved and whether the hero's camera shakes.
 */
#include <cmath>

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "AssetsExternos/FirstPerson/DestructibleObject.h"
#include "AssetsExternos/FirstPerson/Explosion.h"
#include "engine/core/AssetCache.h"
#include "engine/physics/RigidBody.h"
#include "tests/firstperson/FirstPersonFixture.h"

namespace {

using engine::Vec3;

class ExplosionTest : public FirstPersonTest {
 protected:
  // Node() throws when nothing is found, so checks that a prop is gone go through this instead.
  bool Exists(const char* name) { return engine.FindNode(name) != nullptr; }
  // Runs no frame, so the caller can still change the new node's components before its Explosion
  // begins.
  engine::SceneNode* Spawn(const char* templatePath, Vec3 position) {
    auto asset = engine.Assets().Load<engine::NodeTemplate>(templatePath);
    engine::SceneNode* node = engine.Instantiate(*asset);
    node->SetPosition(position);
    return node;
  }
  CameraShake& Shake() { return *hero->cameraBobbing; }
};

TEST_F(ExplosionTest, AShotBarrelExplodesBurstsItsNeighboursAndThrowsLooseProps) {
  // The barrel is 6 to the right and 8 ahead; aim at its middle.
  LookAt(std::atan2(6.0f, 8.0f) * 57.29578f, -6.0f);
  // The crate starts kinematic and stands still; the blast has to release it before it can be
  // thrown.
  engine::RigidBody& crate = *Node("/Caja").Get<engine::RigidBody>();
  const Vec3 crateAt = crate.Node().Position();
  const Vec3 farCrateAt = Node("/CajaLejana").Position();

  Click(engine::MouseButton::Left);
  EXPECT_FALSE(Exists("/Barril"));
  EXPECT_TRUE(Exists("BarrilRoto(Clone)"));
  Frame();  // the shattered barrel explodes at its OnBegin
  EXPECT_TRUE(Shake().isShaking);
  EXPECT_FALSE(Exists("/BarrilVecino"));  // burst by the blast
  Frame();
  // The first barrel's remains, the neighbour's (which exploded in turn) and the wall's.
  EXPECT_EQ(engine.FindAllComponents<Explosion>().size(), 3u);
  EXPECT_FALSE(Exists("/Pared"));
  EXPECT_TRUE(Exists("ParedRota(Clone)"));
  EXPECT_FALSE(crate.IsKinematic());
  Seconds(0.5);
  EXPECT_GT(glm::length(crate.Node().Position() - crateAt), 0.5f);
  EXPECT_EQ(Node("/CajaLejana").Position(), farCrateAt);  // out of reach
  EXPECT_FALSE(Shake().isShaking);
}

TEST_F(ExplosionTest, AWallThrowsOnlyItsOwnPiecesAndShakesNothing) {
  engine::RigidBody& crate = *Node("/CajaLejana").Get<engine::RigidBody>();
  // One unit from the crate, so distance cannot be what spares it: the crate has to stay kinematic
  // next to the bursting wall.
  engine::SceneNode* wall = Spawn("FirstPerson/ParedRota", crate.Node().Position() + Vec3{1, 0, 0});
  engine::SceneNode& brick = *wall->Child(0);
  const Vec3 brickAt = brick.Position();
  Frame();
  EXPECT_FALSE(Shake().isShaking);
  Seconds(0.3);
  EXPECT_TRUE(crate.IsKinematic());
  EXPECT_GT(glm::length(brick.Position() - brickAt), 0.1f);
}

TEST_F(ExplosionTest, APropBurstsOnceEvenWhenHitTwiceInAFrame) {
  // Both calls come before any frame runs, while the barrel node is still there to accept the
  // second one. A single Explosion shows that only the first call spawned remains.
  DestructibleObject& barrel = *Node("/Barril").Get<DestructibleObject>();
  barrel.FractureObject();
  barrel.FractureObject();
  EXPECT_EQ(engine.FindAllComponents<Explosion>().size(), 1u);
  Frame();
  EXPECT_FALSE(Exists("/Barril"));
}

TEST_F(ExplosionTest, ABlastWithoutReachTouchesNothingAround) {
  engine::SceneNode* blast =
      Spawn("FirstPerson/BarrilRoto", Node("/Barril").Position() + Vec3{0, 0, -1.5f});
  // Set before the first frame, because the blast reads its reach when it begins. The barrel is
  // just 1.5 away and must survive.
  blast->Get<Explosion>()->radius = 0.0f;
  Frame();
  EXPECT_TRUE(Exists("/Barril"));
  EXPECT_TRUE(Node("/Caja").Get<engine::RigidBody>()->IsKinematic());
}

TEST_F(ExplosionTest, TheRemainsAreClearedAfterTheirTime) {
  Spawn("FirstPerson/ParedRota", {-8, 0, -6});
  // Checked at 9 s and again at 10.5 s, so the removal has to fall between the two.
  Seconds(9.0);
  EXPECT_TRUE(Exists("ParedRota(Clone)"));
  Seconds(1.5);
  EXPECT_FALSE(Exists("ParedRota(Clone)"));
}

}  // namespace
