/*
 * Drives the first-person hero with simulated keys, mouse, touch and gamepad input and measures
 * what comes of it: distance walked, view angles, jump height and camera bob. Most tests go
 * through the fixture's helpers, which press, let time pass, read the hero's position and release.
 * Since a walk is timed over one second, its distance equals the speed, so expected values such as
 * 6 and 10 are units per second.
 */
#include <cmath>

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiSystem.h"
#include "tests/firstperson/FirstPersonFixture.h"
#include "tests/hero/DescongelaConEspacio.h"

namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

class ControllerTest : public FirstPersonTest {
 protected:
  // Horizontal displacement over one second of holding the input that press starts.
  Vec3 WalkOneSecond(const Events& press, const Events& release) {
    // The press gets a frame of its own before the start position is read, so the second measured
    // is one of walking throughout.
    Frame(press);
    const Vec3 from = HeroPosition();
    Seconds(1.0);
    const Vec3 to = HeroPosition();
    Frame(release);
    // Lets the hero come to rest, so that one case does not push into the next.
    Seconds(0.2);
    return {to.x - from.x, 0.0f, to.z - from.z};
  }
  Vec3 WalkWithKey(Key key) {
    return WalkOneSecond([key](engine::InputState& in) { in.OnKeyDown(key); },
                         [key](engine::InputState& in) { in.OnKeyUp(key); });
  }
  // Height reached after a press of Space; jumpSound tells whether the jump sound started.
  float PeakHeightOfAJump() {
    const float ground = HeroPosition().y;
    float peak = ground;
    TapKey(Key::Space);
    // Counted right after the tap, before the flight is followed, since the question is whether
    // the jump started its sound.
    jumpSound = CountClones(hero->Node(), "SonidoSalto") > 0;
    // Ninety frames are 1.5 s. A jump at speed 8 against gravity 20 lasts 2 * 8 / 20 = 0.8 s, so
    // the hero is back on the floor when this returns.
    for (int i = 0; i < 90; ++i) {
      Frame();
      peak = std::max(peak, HeroPosition().y);
    }
    return peak - ground;
  }
  bool jumpSound = false;
};

TEST_F(ControllerTest, InputsMoveAlongTheViewAtWalkingSpeed) {
  const auto key = [](Key k) {
    return std::pair<Events, Events>{[k](engine::InputState& in) { in.OnKeyDown(k); },
                                     [k](engine::InputState& in) { in.OnKeyUp(k); }};
  };
  const auto stick = [](float x, float y) {
    return std::pair<Events, Events>{[x, y](engine::InputState& in) {
                                       in.OnGamepadAxis(engine::GamepadAxis::LeftStickX, x);
                                       in.OnGamepadAxis(engine::GamepadAxis::LeftStickY, y);
                                     },
                                     [](engine::InputState& in) {
                                       in.OnGamepadAxis(engine::GamepadAxis::LeftStickX, 0.0f);
                                       in.OnGamepadAxis(engine::GamepadAxis::LeftStickY, 0.0f);
                                     }};
  };
  struct Case {
    const char* name;
    std::pair<Events, Events> input;
    Vec3 direction;
  };
  // A stick pushed to (1, 1) is 1.41 long, yet the speed must stay 6. Each axis then gets 6 *
  // 0.707, about 4.24 units.
  const float diagonal = std::sqrt(0.5f);
  const Case cases[] = {
      {"W", key(Key::W), {0, 0, 1}},
      {"S", key(Key::S), {0, 0, -1}},
      {"D", key(Key::D), {1, 0, 0}},
      {"A", key(Key::A), {-1, 0, 0}},
      {"left stick forward", stick(0.0f, 1.0f), {0, 0, 1}},
      {"left stick diagonal, no faster", stick(1.0f, 1.0f), {diagonal, 0, diagonal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 moved = WalkOneSecond(c.input.first, c.input.second);
    EXPECT_NEAR(moved.x, c.direction.x * 6.0f, 0.15f);
    EXPECT_NEAR(moved.z, c.direction.z * 6.0f, 0.15f);
  }
}

TEST_F(ControllerTest, ShiftRunsAndStandingStillStopsRunning) {
  KeyDown(Key::LeftShift);
  const Vec3 moved = WalkWithKey(Key::S);  // backwards: open floor behind
  EXPECT_NEAR(moved.z, -10.0f, 0.2f);
  // WalkWithKey has released S and waited 0.2 s by now, so the hero stands still.
  EXPECT_FALSE(hero->running);  // Shift still held, but standing still
  KeyUp(Key::LeftShift);
}

TEST_F(ControllerTest, MouseTurnsTheViewAndWalkingFollowsIt) {
  // 30 pixels a frame to the right: 3 units of "Mouse X", 9 degrees per physics step.
  for (int i = 0; i < 60 && hero->rotationX < 90.0f; ++i)
    Frame([](engine::InputState& in) { in.OnMouseMoved({0, 0}, {30.0f, 0.0f}); });
  // The loop stops at the first angle that reaches 90 and may overshoot, so the angle is set
  // exactly before the view settles for a second.
  hero->rotationX = 90.0f;
  Seconds(1.0);
  const Vec3 forward = hero->mainCamera->Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  const Vec3 moved = WalkWithKey(Key::W);
  EXPECT_NEAR(moved.x, 6.0f, 0.15f);
  EXPECT_NEAR(moved.z, 0.0f, 0.15f);
}

TEST_F(ControllerTest, PitchStaysWithinEightyDegreesAndLookingDownStillWalksForward) {
  for (int i = 0; i < 30; ++i)
    Frame([](engine::InputState& in) { in.OnMouseMoved({0, 0}, {0.0f, 100.0f}); });
  // Thirty frames of 100 pixels would go far beyond the limit, so the value rests exactly on it.
  EXPECT_FLOAT_EQ(hero->rotationY, 80.0f);
  Seconds(1.0);
  // The sine of 80 degrees is 0.98, hence a forward vector that points almost straight up.
  EXPECT_GT(hero->mainCamera->Forward().y, 0.9f);  // moving the mouse up raises the view
  for (int i = 0; i < 60; ++i)
    Frame([](engine::InputState& in) { in.OnMouseMoved({0, 0}, {0.0f, -100.0f}); });
  EXPECT_FLOAT_EQ(hero->rotationY, -80.0f);
  Seconds(1.0);
  // Looking down at 80 degrees must not shorten the step: along the tilted view just 6 * cos 80,
  // about 1 unit, would be left on the floor.
  EXPECT_NEAR(WalkWithKey(Key::W).z, 6.0f, 0.15f);
}

// One full turn at most is added or taken away before clamping: 361 becomes 1, but -700 becomes
// -340 and not 20, and -340 already lies within its limits.
TEST_F(ControllerTest, ClampFPSAngleWrapsOnceAndClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  const Case cases[] = {
      {361, -360, 360, 1}, {-361, -360, 360, -1}, {45, -80, 80, 45},
      {100, -80, 80, 80},  {-100, -80, 80, -80},  {-700, -360, 360, -340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(FPSController::ClampFPSAngle(c.angle, c.min, c.max), c.expected);
  }
}

TEST_F(ControllerTest, DraggingOnTheRightHalfTurnsAndTheHudJoystickWalks) {
  Frame([](engine::InputState& in) { in.OnTouchBegan(3, {1000.0f, 300.0f}); });
  for (int i = 1; i <= 6; ++i)
    Frame([i](engine::InputState& in) { in.OnTouchMoved(3, {1000.0f + 20.0f * i, 300.0f}); });
  Frame([](engine::InputState& in) { in.OnTouchEnded(3, {1120.0f, 300.0f}); });
  EXPECT_GT(hero->rotationX, 0.0f);
  // Turned back to zero so that pushing the joystick forward moves the hero along z, the axis
  // measured below.
  hero->rotationX = 0.0f;
  Seconds(1.0);

  auto& ui = engine.System<engine::UiSystem>();
  const Vec2 centre{190.0f, 190.0f};
  const Vec3 from = HeroPosition();
  // The joystick is fed through the UI system's pointer events, whereas the drag above went to the
  // input state as a touch. The pointer stays down, 130 units above the centre, for the whole
  // second.
  ui.OnPointer({7, centre, engine::PointerPhase::Down});
  ui.OnPointer({7, centre + Vec2{0.0f, 130.0f}, engine::PointerPhase::Move});
  Seconds(1.0);
  ui.OnPointer({7, centre, engine::PointerPhase::Up});
  EXPECT_GT(HeroPosition().z - from.z, 5.0f);
}

TEST_F(ControllerTest, JumpRisesAndLandsWithItsSound) {
  const float ground = HeroPosition().y;
  // Upward speed 8 against gravity 20: about 1.6 units up.
  EXPECT_NEAR(PeakHeightOfAJump(), 1.6f, 0.15f);
  EXPECT_TRUE(jumpSound);
  // Holds because PeakHeightOfAJump goes on well past the landing.
  EXPECT_NEAR(HeroPosition().y, ground, 0.05f);
}

// Checks each kind of input while frozen, then that unfreezing writes set values instead of
// restoring the earlier ones: the hero walked at 6 before and walks at 3 afterwards.
TEST_F(ControllerTest, FrozenHeroNeitherWalksNorLooksNorJumpsAndUnfreezingSetsFixedValues) {
  EXPECT_TRUE(hero->Node().SendMessage("CongelarPlayer"));
  EXPECT_TRUE(hero->PlayerCongelado);
  const Vec3 moved = WalkWithKey(Key::W);
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
  Frames(5, [](engine::InputState& in) { in.OnMouseMoved({0, 0}, {50.0f, 50.0f}); });
  EXPECT_FLOAT_EQ(hero->rotationX, 0.0f);
  EXPECT_FLOAT_EQ(hero->rotationY, 0.0f);
  EXPECT_NEAR(PeakHeightOfAJump(), 0.0f, 0.01f);
  EXPECT_FALSE(jumpSound);
  EXPECT_FLOAT_EQ(hero->RunSpeed, 10.0f);  // the gun writes its own run speed every frame

  hero->Node().SendMessage("DescongelarPlayer");
  EXPECT_FALSE(hero->PlayerCongelado);
  EXPECT_FLOAT_EQ(hero->WalkSpeed, 3.0f);
  EXPECT_FLOAT_EQ(hero->jumpHeight, 8.0f);
  EXPECT_FLOAT_EQ(hero->mouseVelocityX, 3.0f);
  EXPECT_FLOAT_EQ(hero->mouseVelocityY, 3.0f);
  Seconds(0.2);
  EXPECT_NEAR(WalkWithKey(Key::W).z, 3.0f, 0.1f);
}

// The Space press that reads a dialogue's last page unfreezes the hero; it is not also a jump.
TEST_F(ControllerTest, TheJumpKeyThatClosesADialogueDoesNotJump) {
  engine.CreateNode("Dialogo").Add<DescongelaConEspacio>()->Jugador = &hero->Node();
  // Frozen directly, as if a dialogue were open; the Space tap inside the next helper is the one
  // that closes it.
  hero->CongelarPlayer();
  // The tap has to unfreeze the hero without lifting him, although both react to the same key.
  EXPECT_NEAR(PeakHeightOfAJump(), 0.0f, 0.01f);
  EXPECT_FALSE(hero->PlayerCongelado);
  EXPECT_FALSE(jumpSound);
  EXPECT_NEAR(PeakHeightOfAJump(), 1.6f, 0.15f);  // the next press jumps
}

TEST_F(ControllerTest, FrozenHeroStillFalls) {
  hero->CongelarPlayer();
  hero->Node().SetPosition({-4.0f, 3.0f, 0.0f});
  // A fall of 3 units at gravity 20 takes about 0.55 s, so 1.5 s leaves ample time to land.
  Seconds(1.5);
  EXPECT_LT(HeroPosition().y, 0.1f);
}

TEST_F(ControllerTest, WalkingBobsTheCameraWhichKeepsItsHeightWhenStopping) {
  CameraShake& bob = *hero->cameraBobbing;
  // The bob swings around midpoint, so the highest and lowest camera positions must each lie one
  // bobbingAmount away from it.
  const float rest = bob.midpoint;
  float lowest = rest, highest = rest;
  KeyDown(Key::W);
  for (int i = 0; i < 60; ++i) {
    Frame();
    const float y = hero->mainCamera->LocalPosition().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_NEAR(highest - rest, hero->bobbingAmount, 0.005f);
  EXPECT_NEAR(rest - lowest, hero->bobbingAmount, 0.005f);
  KeyUp(Key::W);
  const float stoppedAt = hero->mainCamera->LocalPosition().y;
  Seconds(0.5);
  // The camera stays where the bob left it and does not glide back to midpoint.
  EXPECT_FLOAT_EQ(hero->mainCamera->LocalPosition().y, stoppedAt);
}

// No input comes first, so the lock and the hidden cursor must result from the start alone.
TEST_F(ControllerTest, TheCursorIsCapturedAtStart) {
  EXPECT_EQ(Input().CursorLock(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(Input().CursorVisible());
}

}  // namespace
