// The hero's third-person camera against the test scene's wall (10 wide, 4 high, its near face
// at z = −3.75), as the hero walks to it and away from it.
#include <algorithm>
#include <cmath>

#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::Vec3;

constexpr float kCaraDeLaPared = -3.75f;
constexpr float kRadio = 0.25f;

class CameraTest : public HeroTest {
 protected:
  Vec3 Camara() const { return hero->playerCamera->Node().Position(); }
  Vec3 Cabeza() const { return hero->Node().Position() + Vec3{0.0f, 1.5f, 0.0f}; }
  float DistanciaALaCabeza() const {
    const Vec3 d = Camara() - Cabeza();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  // The head within the camera's view cone (60° high) and no solid thing on the way.
  bool VeLaCabeza() {
    const Vec3 hacia = engine::NormalizedOrZero(Cabeza() - Camara());
    const float angulo = engine::AngleBetween(hacia, hero->playerCamera->Node().Forward());
    if (angulo > 30.0f) {
      ADD_FAILURE() << "head " << angulo << " degrees off the view's centre";
      return false;
    }
    engine::QueryOptions opciones;
    opciones.includeTriggers = false;
    const auto choque = engine.System<engine::PhysicsWorld>().Raycast(
        Camara(), hacia, DistanciaALaCabeza(), opciones);
    if (!choque || choque->node.Get() == &hero->Node()) return true;
    ADD_FAILURE() << "view blocked by " << choque->node->Name();
    return false;
  }
  // Anything solid but the hero within the camera's sphere.
  bool DentroDeAlgo() {
    auto& fisica = engine.System<engine::PhysicsWorld>();
    engine::QueryOptions opciones;
    opciones.includeTriggers = false;
    for (engine::Collider* c : fisica.OverlapSphere(Camara(), kRadio * 0.9f, opciones))
      if (&c->Node() != &hero->Node()) return true;
    return false;
  }
};

TEST_F(CameraTest, StandsBehindAndBesideTheHeroLookingDownOnHim) {
  const Vec3 enCabeza = Camara() - Cabeza();
  EXPECT_LT(enCabeza.z, -2.5f) << "behind";
  EXPECT_GT(enCabeza.x, 0.3f) << "over the right shoulder";
  EXPECT_GT(enCabeza.y, 0.3f) << "above the head";
  EXPECT_FALSE(DentroDeAlgo());
}

// Backing the hero up to the wall pulls the camera in along its cast in the same frame, so it
// never enters the wall, and never into the hero's head; walking away gives the distance back
// smoothly, with no jump from one frame to the next.
TEST_F(CameraTest, PullsInAtTheWallAndRecoversSmoothly) {
  const float lejos = DistanciaALaCabeza();
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::S); });
  float masCerca = lejos;
  for (int i = 0; i < 90; ++i) {
    Frame();
    SCOPED_TRACE(i);
    ASSERT_FALSE(DentroDeAlgo()) << "camera at z " << Camara().z;
    ASSERT_GT(Camara().z, kCaraDeLaPared + kRadio - 0.01f);
    masCerca = std::min(masCerca, DistanciaALaCabeza());
  }
  Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::S); });
  EXPECT_LT(masCerca, lejos - 1.0f) << "the wall pulled it in";
  EXPECT_GT(masCerca, 0.6f) << "out of the head";
  EXPECT_TRUE(VeLaCabeza());

  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::W); });
  float antes = DistanciaALaCabeza();
  float mayorPaso = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frame();
    const float ahora = DistanciaALaCabeza();
    mayorPaso = std::max(mayorPaso, ahora - antes);
    antes = ahora;
  }
  Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::W); });
  EXPECT_LT(mayorPaso, 0.25f) << "eased back, not snapped";
  EXPECT_NEAR(DistanciaALaCabeza(), lejos, 0.05f);
}

// A hero placed with the wall right behind him (a scene that starts there) has his camera in
// front of the wall from its first frame.
TEST_F(CameraTest, StartsOutOfTheWall) {
  PlaceHero({2.0f, 0.1f, kCaraDeLaPared + 0.5f});
  EXPECT_FALSE(DentroDeAlgo());
  EXPECT_GT(Camara().z, kCaraDeLaPared + kRadio - 0.01f);
  EXPECT_GT(DistanciaALaCabeza(), 0.6f);
  EXPECT_TRUE(VeLaCabeza());
}

// Someone the hero talks to stands close in front of him: while he is frozen for the talk, the
// line from the camera to that person's head clears the hero, and his own head stays in view;
// once he is free the camera goes back over his shoulder.
TEST_F(CameraTest, ShowsWhoTheFrozenHeroFaces) {
  const Vec3 hombro = Camara() - Cabeza();
  const Vec3 delante =
      hero->Node().Position() + hero->Node().Forward() * 1.2f + Vec3{0.0f, 1.6f, 0.0f};
  auto& fisica = engine.System<engine::PhysicsWorld>();
  engine::QueryOptions opciones;
  opciones.includeTriggers = false;
  const auto tapa = [&] {
    const Vec3 hacia = delante - Camara();
    const float largo = std::sqrt(hacia.x * hacia.x + hacia.y * hacia.y + hacia.z * hacia.z);
    const auto choque = fisica.Raycast(Camara(), engine::NormalizedOrZero(hacia), largo, opciones);
    return choque && choque->node.Get() == &hero->Node();
  };
  EXPECT_TRUE(tapa()) << "walking, the hero hides whoever stands right in front of him";

  hero->CongelarPlayer();
  Frames(2);
  EXPECT_FALSE(tapa()) << "camera at " << Camara().x << ", " << Camara().y << ", " << Camara().z;
  EXPECT_TRUE(VeLaCabeza());
  EXPECT_FALSE(DentroDeAlgo());

  hero->DescongelarPlayer();
  Seconds(2.0);
  const Vec3 despues = Camara() - Cabeza();
  EXPECT_NEAR(despues.x, hombro.x, 0.05f);
  EXPECT_NEAR(despues.y, hombro.y, 0.05f);
}

}  // namespace
