#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/hero/DescongelaConEspacio.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kOpenGround{-20.0f, 0.1f, -20.0f};  // open floor ahead, nothing to bump into

class PlayerTest : public HeroTest {
 protected:
  PlayerTest() { PlaceHero(kOpenGround); }

  // Ground speed over half a second, once the hero is under way.
  float GroundSpeed() {
    Frames(10);
    const Vec3 from = hero->Node().Position();
    Seconds(0.5);
    const Vec3 to = hero->Node().Position();
    return std::hypot(to.x - from.x, to.z - from.z) / 0.5f;
  }
  float Yaw() const { return hero->Node().EulerAngles().y; }
  // A finger that comes down, moves once and lifts.
  void Drag(int finger, Vec2 from, Vec2 delta) {
    Frame([&](engine::InputState& in) { in.OnTouchBegan(finger, from); });
    Frame([&](engine::InputState& in) { in.OnTouchMoved(finger, from + delta); });
    Frame([&](engine::InputState& in) { in.OnTouchEnded(finger, from + delta); });
  }
  bool JumpSoundPlayed() { return CountClones(*hero->actionAudioSource, "Salto") > 0; }
};

TEST_F(PlayerTest, JoystickTiltChoosesDirectionNotSpeed) {
  struct Case {
    const char* name;
    float tilt;
    float expectedSpeed;
  };
  const Case cases[] = {
      {"inside the dead zone", 0.05f, 0.0f},
      {"just past it", 0.2f, 4.0f},
      {"full tilt", 1.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushJoystick({0.0f, c.tilt});
    EXPECT_NEAR(GroundSpeed(), c.expectedSpeed, 0.05f);
    ReleaseJoystick();
  }
}

TEST_F(PlayerTest, KeyboardAxesMoveAtTheSameSpeedAndShiftRuns) {
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::W); });
  EXPECT_NEAR(GroundSpeed(), 4.0f, 0.05f);
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::LeftShift); });
  EXPECT_NEAR(GroundSpeed(), 8.0f, 0.05f);
  Frame([](engine::InputState& in) {
    in.OnKeyUp(engine::Key::LeftShift);
    in.OnKeyUp(engine::Key::W);
  });
  EXPECT_NEAR(GroundSpeed(), 0.0f, 0.05f);
}

TEST_F(PlayerTest, HudRunToggleUsesRunSpeedUntilToggledBack) {
  hero->Correr();
  PushJoystick({0.0f, 1.0f});
  EXPECT_NEAR(GroundSpeed(), 8.0f, 0.05f);
  hero->Correr();
  EXPECT_NEAR(GroundSpeed(), 4.0f, 0.05f);
}

TEST_F(PlayerTest, OnlyTheRightHalfTurnsTheBodyAndTiltsTheCamera) {
  const float yaw = Yaw();
  Drag(1, {300.0f, 300.0f}, {40.0f, 30.0f});  // left half: the joystick's side
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  EXPECT_FLOAT_EQ(hero->cameraRotationX, 0.0f);

  Drag(2, {900.0f, 300.0f}, {10.0f, 4.0f});  // right half: twice dx·lookSpeed, −2·dy·lookSpeed
  EXPECT_NEAR(Yaw(), yaw + 10.0f, 1e-3f);
  EXPECT_NEAR(hero->cameraRotationX, -4.0f, 1e-4f);
}

// With a mouse, a drag with the left button on the right half turns as a finger does; moving it
// with no button held, or dragging on the left half, does not.
TEST_F(PlayerTest, AMouseDragOnTheRightHalfTurnsLikeAFinger) {
  const float yaw = Yaw();
  auto drag = [&](Vec2 from, Vec2 delta, bool held) {
    Frame([&](engine::InputState& in) {
      in.OnMouseMoved(from, {0, 0});
      if (held) in.OnMouseButtonDown(engine::MouseButton::Left);
    });
    Frame([&](engine::InputState& in) { in.OnMouseMoved(from + delta, delta); });
    Frame([&](engine::InputState& in) {
      if (held) in.OnMouseButtonUp(engine::MouseButton::Left);
    });
  };
  drag({900.0f, 300.0f}, {10.0f, 0.0f}, false);
  drag({300.0f, 300.0f}, {10.0f, 0.0f}, true);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  drag({900.0f, 300.0f}, {10.0f, 4.0f}, true);
  EXPECT_NEAR(Yaw(), yaw + 10.0f, 1e-3f);
  EXPECT_NEAR(hero->cameraRotationX, -4.0f, 1e-4f);
}

// A locked cursor is pinned and hidden: its motion alone turns the view, with no button held
// and wherever it was locked.
TEST_F(PlayerTest, ALockedCursorTurnsTheViewByItsMotionAlone) {
  const float yaw = Yaw();
  Frame([](engine::InputState& in) {
    in.SetCursorLock(engine::CursorLockMode::Locked);
    in.OnMouseMoved({300.0f, 300.0f}, {10.0f, 4.0f});
  });
  EXPECT_NEAR(Yaw(), yaw + 10.0f, 1e-3f);
  EXPECT_NEAR(hero->cameraRotationX, -4.0f, 1e-4f);
}

// The third-person camera's range (35° up to 60° down, with its 12° base tilt) holds the pitch,
// well within ±90°.
TEST_F(PlayerTest, PitchStaysInTheCamerasRange) {
  struct Case {
    const char* name;
    float dy;
    float expectedPitch;  // the look input's
    float expectedView;   // the camera's own, base tilt included
  };
  const Case cases[] = {{"dragging up", 200.0f, -47.0f, -35.0f},
                        {"dragging down", -200.0f, 48.0f, 60.0f}};
  int finger = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 2; ++i) Drag(finger++, {900.0f, 300.0f}, {0.0f, c.dy});
    EXPECT_FLOAT_EQ(hero->cameraRotationX, c.expectedPitch);
    EXPECT_NEAR(engine::ToEuler(hero->playerCamera->Node().LocalRotation()).x,
                std::fmod(c.expectedView + 360.0f, 360.0f), 1e-2f);
  }
}

// The look input as each device feeds it: the frame a press lands brings the pointer's jump to
// where it landed, which is not a drag; a flick larger than a frame's drag turns the view by that
// largest drag (240 px, twice × 0.5°) rather than a whole turn, which would look like none.
TEST_F(PlayerTest, EveryDeviceTurnsTheViewAlike) {
  using Eventos = std::function<void(engine::InputState&)>;
  struct Case {
    const char* name;
    std::vector<Eventos> frames;
    float expectedTurn;
  };
  const auto mouseHeldAt = [](Vec2 at) {
    return [at](engine::InputState& in) {
      in.OnMouseMoved(at, {0, 0});
      in.OnMouseButtonDown(engine::MouseButton::Left);
    };
  };
  const auto mouseMove = [](Vec2 to, Vec2 motion) {
    return [to, motion](engine::InputState& in) { in.OnMouseMoved(to, motion); };
  };
  const auto release = [](engine::InputState& in) {
    in.OnMouseButtonUp(engine::MouseButton::Left);
  };
  const Case cases[] = {
      {"a click landing where the pointer just arrived",
       {[](engine::InputState& in) {
          in.OnMouseMoved({900.0f, 700.0f}, {600.0f, 400.0f});
          in.OnMouseButtonDown(engine::MouseButton::Left);
        },
        release},
       0.0f},
      {"a finger landing and sliding in its first frame",
       {[](engine::InputState& in) {
          in.OnTouchBegan(4, {900.0f, 300.0f});
          in.OnTouchMoved(4, {960.0f, 300.0f});
        },
        [](engine::InputState& in) {
          in.OnTouchEnded(4, {960.0f, 300.0f});
        }},
       0.0f},
      {"a mouse drag", {mouseHeldAt({900, 300}), mouseMove({910, 300}, {10, 0}), release}, 10.0f},
      {"one very large mouse move",
       {mouseHeldAt({1200, 300}), mouseMove({75, 300}, {-1125, 0}), release},
       -240.0f},
      {"one very large finger flick",
       {[](engine::InputState& in) {
          in.OnTouchBegan(5, {1200.0f, 300.0f});
        },
        [](engine::InputState& in) {
          in.OnTouchMoved(5, {75.0f, 300.0f});
        },
        [](engine::InputState& in) {
          in.OnTouchEnded(5, {75.0f, 300.0f});
        }},
       -240.0f},
      {"the right stick for a frame",
       {[](engine::InputState& in) { in.OnGamepadAxis(engine::GamepadAxis::RightStickX, 1.0f); },
        [](engine::InputState& in) { in.OnGamepadAxis(engine::GamepadAxis::RightStickX, 0.0f); }},
       15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float yaw = Yaw();
    const float pitch = hero->cameraRotationX;
    for (const Eventos& frame : c.frames) Frame(frame);
    EXPECT_NEAR(engine::DeltaAngle(yaw, Yaw()), engine::DeltaAngle(0.0f, c.expectedTurn), 1e-2f);
    EXPECT_FLOAT_EQ(hero->cameraRotationX, pitch);
  }
}

TEST_F(PlayerTest, JumpPressedInTheAirHappensOnLanding) {
  hero->Saltar();
  Frames(3);
  ASSERT_FALSE(hero->isGrounded);
  EXPECT_EQ(CountClones(*hero->actionAudioSource, "Salto"), 1);

  hero->Saltar();  // in mid-air: stays pending
  float highest = hero->Node().Position().y;
  int framesToLand = 0;
  while (!hero->isGrounded && framesToLand++ < 120) {
    Frame();
    EXPECT_TRUE(hero->jumpRequested || hero->isGrounded);
    highest = std::max(highest, hero->Node().Position().y);
  }
  // Jump height 1: the apex is about 1 above the floor.
  EXPECT_NEAR(highest - kOpenGround.y, 1.0f, 0.15f);
  Frames(2);
  EXPECT_FALSE(hero->jumpRequested);
  EXPECT_GT(hero->verticalVelocity, 0.0f);
  EXPECT_EQ(CountClones(*hero->actionAudioSource, "Salto"), 2);
}

TEST_F(PlayerTest, KeyboardJumpOnlyFromTheGround) {
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::Space); });
  Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::Space); });
  EXPECT_GT(hero->Node().Position().y, kOpenGround.y + 0.05f);
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::Space); });  // in the air
  EXPECT_FALSE(hero->jumpRequested);
  EXPECT_EQ(CountClones(*hero->actionAudioSource, "Salto"), 1);
}

// One jump, whatever the control: the HUD button and Space rise the scene's jump height.
TEST_F(PlayerTest, TheHudButtonAndSpaceJumpAlike) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"HUD button", [&] { hero->Saltar(); }},
      {"Space", [&] { Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::Space); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float ground = hero->Node().Position().y;
    c.press();
    Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::Space); });
    float highest = ground;
    for (int i = 0; i < 90; ++i) {
      Frame();
      highest = std::max(highest, hero->Node().Position().y);
    }
    EXPECT_NEAR(highest - ground, 1.0f, 0.01f);
  }
}

// The Space press that reads a dialogue's last page unfreezes the hero; it is not also a jump.
// The next press is.
TEST_F(PlayerTest, TheJumpKeyThatClosesADialogueDoesNotJump) {
  engine.CreateNode("Dialogo").Add<DescongelaConEspacio>()->Jugador = &hero->Node();
  hero->Node().SendMessage("CongelarPlayer");
  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::Space); });
  EXPECT_FALSE(hero->PlayerCongelado);
  Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::Space); });
  Seconds(0.3);
  EXPECT_LT(hero->Node().Position().y, kOpenGround.y + 0.05f);
  EXPECT_FALSE(JumpSoundPlayed());

  Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::Space); });
  Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::Space); });
  EXPECT_GT(hero->Node().Position().y, kOpenGround.y + 0.05f);
  EXPECT_TRUE(JumpSoundPlayed());
}

TEST_F(PlayerTest, FrozenHeroFallsButDoesNotWalkLookOrJump) {
  PlaceHero(kOpenGround + Vec3{0.0f, 3.0f, 0.0f});
  hero->Node().SendMessage("CongelarPlayer");
  const float yaw = Yaw();
  hero->Correr();
  hero->Saltar();
  PushJoystick({0.0f, 1.0f});
  Drag(3, {900.0f, 300.0f}, {50.0f, 50.0f});
  Seconds(1.5);

  const Vec3 at = hero->Node().Position();
  EXPECT_NEAR(at.x, kOpenGround.x, 1e-3f);
  EXPECT_NEAR(at.z, kOpenGround.z, 1e-3f);
  EXPECT_TRUE(hero->isGrounded);  // fell back to the floor
  EXPECT_LT(at.y, kOpenGround.y + 0.1f);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  EXPECT_FLOAT_EQ(hero->cameraRotationX, 0.0f);
  EXPECT_FALSE(JumpSoundPlayed());
}

// The look speed comes back as the sensitivity setting gave it, so a talk does not change it.
TEST_F(PlayerTest, UnfreezingRestoresTheSceneValuesAndTheSensitivity) {
  hero->AplicarVelocidadDeMirada(0.3f);
  hero->Node().SendMessage("CongelarPlayer");
  hero->Node().SendMessage("CongelarPlayer");  // twice is once
  EXPECT_TRUE(hero->PlayerCongelado);
  EXPECT_FLOAT_EQ(hero->Speed, 0.0f);
  hero->Node().SendMessage("DescongelarPlayer");
  EXPECT_FALSE(hero->PlayerCongelado);
  EXPECT_FLOAT_EQ(hero->Speed, 4.0f);
  EXPECT_FLOAT_EQ(hero->RunSpeed, 8.0f);
  EXPECT_FLOAT_EQ(hero->lookSpeed, 0.3f);
  EXPECT_FLOAT_EQ(hero->jumpHeight, 1.0f);
  EXPECT_FLOAT_EQ(hero->gravity, 20.0f);
  PushJoystick({0.0f, 1.0f});
  EXPECT_NEAR(GroundSpeed(), 4.0f, 0.05f);
}

TEST_F(PlayerTest, FootstepsStartAtOnceThenKeepTheirInterval) {
  struct Case {
    const char* name;
    bool run;
    float walkSpeed;
    int expectedSteps;  // in the first second
  };
  // Walking: at once, then every 0.5 s (30 frames, give or take one for rounding); running
  // every 0.27 s; at 1 unit/s (below 1.5) none.
  const Case cases[] = {
      {"walking", false, 4.0f, 2},
      {"running", true, 4.0f, 4},
      {"too slow", false, 1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->Speed = hero->SpeedBackUp = c.walkSpeed;
    if (c.run != hero->runRequested) hero->Correr();
    PushJoystick({0.0f, 1.0f});
    Frames(59);
    EXPECT_EQ(CountClones(*hero->footstepAudioSource, "Paso"), c.expectedSteps);
    ReleaseJoystick();
    Frames(2);
    EXPECT_EQ(CountClones(*hero->footstepAudioSource, "Paso"), 0) << "stopping silences them";
    EXPECT_FALSE(hero->isWalking);
  }
}

}  // namespace
