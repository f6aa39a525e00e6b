/*
 * Checks the guns from trigger to HUD. Tests act through mouse, keyboard and touch input or write
 * the gun's counters directly, and read the outcome from the ammunition text, the target's hit
 * count and the cloned sounds, marks and casings. The scene name handed to the fixture decides
 * which gun is active, so the rifle and sniper tests derive from WeaponTest with another level
 * name. Time matters throughout: shots, reloads, zoom and clean-up each need enough frames before
 * they can be checked. After a direct write to the counters the text is stale until the gun
 * refreshes it.
 */
#include <string>

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "AssetsExternos/FirstPerson/WeaponManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "tests/firstperson/FirstPersonFixture.h"

namespace {

using engine::Key;
using engine::MouseButton;

class WeaponTest : public FirstPersonTest {
 protected:
  explicit WeaponTest(const std::string& scene = "PruebaFPS") : FirstPersonTest(scene) {}

  std::string AmmoText() {
    // The text reads magazine first, then reserve: "9 / 90" is 9 bullets loaded and 90 spare.
    return Node("/Jugador/HUDArma/Municion/Texto").Get<engine::TextLabel>()->Text();
  }
  // Sounds are cloned under the hero, so this counts those whose node is still alive, not all that
  // were ever played.
  int Sounds(const std::string& name) const { return CountClones(hero->Node(), name); }
  // Holds the trigger for the given time.
  void HoldFire(double seconds) {
    Frame([](engine::InputState& in) { in.OnMouseButtonDown(MouseButton::Left); });
    Seconds(seconds);
    Frame([](engine::InputState& in) { in.OnMouseButtonUp(MouseButton::Left); });
  }
  void Shoot() {
    Click(MouseButton::Left);
    // Waits out the fire interval with a margin, so that calls in a row each fire. For the pistol
    // that is 0.25 + 0.05 s, or 18 frames.
    Seconds(Gun().fireRate + 0.05);
  }
};

TEST_F(WeaponTest, AShotAtTheTargetSendsQuitaSaludAndLeavesNoMarks) {
  EXPECT_EQ(AmmoText(), "10 / 90");
  Click(MouseButton::Left);
  EXPECT_EQ(target->golpes, 1);
  EXPECT_EQ(AmmoText(), "9 / 90");
  EXPECT_EQ(Sounds("SonidoDobleDisparo"), 1);
  Frame();
  EXPECT_EQ(CountClones(target->Node(), "ImpactoParticulas"), 0);
  EXPECT_EQ(CountClones(target->Node(), "MarcaBala"), 0);
}

TEST_F(WeaponTest, AShotAtAWallLeavesDustAndAHoleThatGoAway) {
  // Half a turn from the target, to face the wall behind the hero. Marks are cloned under the node
  // that was hit, hence the counts on the wall.
  LookAt(180.0f, 0.0f);
  engine::SceneNode& wall = Node("/ParedAtras");
  Click(MouseButton::Left);
  EXPECT_EQ(CountClones(wall, "ImpactoParticulas"), 1);
  EXPECT_EQ(CountClones(wall, "MarcaBala"), 1);
  EXPECT_EQ(target->golpes, 0);
  // The dust is gone after about 1.1 s while the hole remains; 4 s later the hole has gone too.
  Seconds(1.1);
  EXPECT_EQ(CountClones(wall, "ImpactoParticulas"), 0);
  EXPECT_EQ(CountClones(wall, "MarcaBala"), 1);
  Seconds(4.0);
  EXPECT_EQ(CountClones(wall, "MarcaBala"), 0);
}

TEST_F(WeaponTest, AShotAtTheSkyStillCostsABulletAndSounds) {
  // Aimed high enough to hit nothing: the bullet, the sound and the camera shake do not depend on
  // a hit.
  LookAt(0.0f, 60.0f);
  Click(MouseButton::Left);
  EXPECT_EQ(AmmoText(), "9 / 90");
  EXPECT_EQ(Sounds("SonidoDobleDisparo"), 1);
  EXPECT_TRUE(hero->cameraBobbing->isShaking);
  EXPECT_EQ(target->golpes, 0);
}

TEST_F(WeaponTest, TheSemiAutomaticPistolFiresOncePerPull) {
  // A second is four times the pistol's fire interval, yet only one bullet may go until the button
  // is released and pressed again.
  HoldFire(1.0);
  EXPECT_EQ(Gun().currentBullets, 9);
  Seconds(0.3);
  Shoot();
  EXPECT_EQ(Gun().currentBullets, 8);
  EXPECT_EQ(target->golpes, 2);
}

TEST_F(WeaponTest, ShotsWithinTheFireIntervalAreNotFired) {
  Click(MouseButton::Left);
  Click(MouseButton::Left);  // 2 frames later, within 0.25 s
  EXPECT_EQ(Gun().currentBullets, 9);
}

TEST_F(WeaponTest, RKeyReloadsWhenTheAnimationPutsTheMagazineIn) {
  Shoot();
  Shoot();
  Shoot();
  EXPECT_EQ(AmmoText(), "7 / 90");
  TapKey(Key::R);
  EXPECT_TRUE(Gun().isReloading);
  EXPECT_EQ(AmmoText(), "7 / 90");  // the bullets move at the reload clip's event
  // The three bullets fired come out of the reserve once the clip's event has passed: 90 - 3 = 87.
  // The reload itself is still running then.
  Seconds(0.8);
  EXPECT_EQ(AmmoText(), "10 / 87");
  EXPECT_TRUE(Gun().isReloading);
  TapKey(Key::R);  // no new reload while reloading: this one still ends 1.2 s after it began
  // About 1.3 s after the first R press. Had the second press, some 0.85 s in, started a new
  // reload, it would still be running here.
  Seconds(0.45);
  EXPECT_FALSE(Gun().isReloading);
  Shoot();
  EXPECT_EQ(AmmoText(), "9 / 87");
}

TEST_F(WeaponTest, RDoesNothingWithAFullMagazineAnEmptyReserveOrWhileAiming) {
  struct Case {
    const char* name;
    int bullets, reserve;
    bool aiming;
  };
  const Case cases[] = {
      {"full magazine", 10, 90, false},
      {"empty reserve", 3, 0, false},
      {"aiming", 3, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one gun, so each sets both counters again before it presses R.
    Gun().currentBullets = c.bullets;
    Gun().maxAmmo = c.reserve;
    // The right button stays down across the R tap and is released only after the checks.
    if (c.aiming) Frame([](engine::InputState& in) { in.OnMouseButtonDown(MouseButton::Right); });
    TapKey(Key::R);
    EXPECT_FALSE(Gun().isReloading);
    // Longer than the 1.2 s a reload takes, so one that started late would show in the bullet
    // count.
    Seconds(1.5);
    EXPECT_EQ(Gun().currentBullets, c.bullets);
    if (c.aiming) Frame([](engine::InputState& in) { in.OnMouseButtonUp(MouseButton::Right); });
  }
}

TEST_F(WeaponTest, AnEmptyMagazineClicksWhileBulletsAreLeftAndIsSilentWithout) {
  // The reserve still holds 90 here, which is why the empty gun clicks.
  Gun().currentBullets = 0;
  Click(MouseButton::Left);
  EXPECT_EQ(Sounds("SonidoGolpeMetal"), 1);
  EXPECT_EQ(Sounds("SonidoDobleDisparo"), 0);
  EXPECT_FALSE(Gun().isReloading);  // the pistol does not reload by itself
  // Lets the first click's sound node disappear; otherwise the count of 0 further down would still
  // include it.
  Seconds(2.0);
  Gun().maxAmmo = 0;
  Click(MouseButton::Left);
  EXPECT_EQ(Sounds("SonidoGolpeMetal"), 0);
  // The reserve was written directly, so the text has to be refreshed before it is read.
  Gun().UpdateAmmoText();
  EXPECT_EQ(AmmoText(), "0 / 0");
}

TEST_F(WeaponTest, AimingZoomsBothCamerasHidesTheCrossHairAndStopsRunning) {
  engine::Camera& main = *Node("/Jugador/Camara").Get<engine::Camera>();
  engine::Camera& weapon = *Node("/Jugador/Camara/CamaraArma").Get<engine::Camera>();
  Frame([](engine::InputState& in) { in.OnMouseButtonDown(MouseButton::Right); });
  // The zoom is gradual; two seconds bring both fields of view within 0.1 of their targets.
  Seconds(2.0);
  EXPECT_TRUE(Gun().isAiming);
  EXPECT_NEAR(main.fieldOfView, Gun().ADSZoomMainCamera, 0.1f);
  EXPECT_NEAR(weapon.fieldOfView, Gun().ADSZoomWeaponCamera, 0.1f);
  EXPECT_FALSE(Node("/Jugador/HUDArma/Mira").ActiveSelf());
  // Aiming lowers the run speed to the walk speed, and letting go has to bring back the original
  // 10.
  EXPECT_FLOAT_EQ(hero->RunSpeed, hero->WalkSpeed);
  EXPECT_TRUE(hero->Node().Get<WeaponManager>()->isAiming);
  Frame([](engine::InputState& in) { in.OnMouseButtonUp(MouseButton::Right); });
  Seconds(2.0);
  EXPECT_NEAR(main.fieldOfView, 60.0f, 0.1f);
  EXPECT_TRUE(Node("/Jugador/HUDArma/Mira").ActiveSelf());
  EXPECT_FLOAT_EQ(hero->RunSpeed, 10.0f);
}

// On a touch screen the finger that holds the joystick also holds the left mouse button: it must
// not fire. The HUD's fire button fires (once per press for the pistol) and a tap on the aim
// button aims until the next tap.
TEST_F(WeaponTest, OnATouchScreenOnlyTheHudButtonsFireAndAim) {
  auto& ui = engine.System<engine::UiSystem>();
  // Centre of a HUD element in screen pixels, on the 1280 x 720 screen the fixture sets.
  auto centro = [&](const std::string& ruta) {
    const engine::Rect caja = Node(ruta).Get<engine::RectLayout>()->PixelRect();
    return engine::Vec2{caja.x + caja.width / 2, caja.y + caja.height / 2};
  };
  // One touch has to reach two places: the UI system as a pointer, and the input state as a touch
  // inside the frame's events, after that frame's input was prepared.
  auto tocar = [&](int dedo, engine::Vec2 donde, engine::PointerPhase fase) {
    ui.OnPointer({dedo, donde, fase});
    Frame([&](engine::InputState& in) {
      if (fase == engine::PointerPhase::Down) in.OnTouchBegan(dedo, donde);
      if (fase == engine::PointerPhase::Up) in.OnTouchEnded(dedo, donde);
    });
  };
  Frame();
  // Finger 1 stays down until the end of the test, so the fire and aim buttons are tried while
  // another touch is active.
  tocar(1, {150, 150}, engine::PointerPhase::Down);  // the thumb on the joystick
  Seconds(0.5);
  EXPECT_EQ(Gun().currentBullets, 10);
  EXPECT_EQ(target->golpes, 0);

  const engine::Vec2 disparar = centro("/Jugador/HUDArma/BotonDisparar");
  tocar(2, disparar, engine::PointerPhase::Down);
  Seconds(1.0);  // held: the pistol fires once per press
  tocar(2, disparar, engine::PointerPhase::Up);
  EXPECT_EQ(Gun().currentBullets, 9);  // (the thumb walks the hero, so the shot may miss)
  EXPECT_EQ(Sounds("SonidoDobleDisparo"), 1);

  const engine::Vec2 apuntar = centro("/Jugador/HUDArma/BotonApuntar");
  // Down and up together make one tap. The first tap leaves the gun aiming after the finger has
  // gone and the second ends it.
  tocar(3, apuntar, engine::PointerPhase::Down);
  tocar(3, apuntar, engine::PointerPhase::Up);
  Seconds(0.5);
  EXPECT_TRUE(Gun().isAiming);
  tocar(3, apuntar, engine::PointerPhase::Down);
  tocar(3, apuntar, engine::PointerPhase::Up);
  Seconds(0.5);
  EXPECT_FALSE(Gun().isAiming);
  tocar(1, {150, 150}, engine::PointerPhase::Up);
}

TEST_F(WeaponTest, AmmunitionPickUpsSetTheWeaponsCountsAndTopUp) {
  struct Case {
    int tipo;
    const char* text;
    const char* log;
  };
  // All cases start with 4 bullets loaded. Type 0 ends as a reserve of 90 less the 6 that fill the
  // magazine to 10; type 1 as 400 less the 26 that fill it to 30; type 2 as 200 less 6. Type 3
  // matches no weapon and changes nothing.
  const Case cases[] = {
      {0, "10 / 84", "Recarga pistola"},
      {1, "30 / 374", "Recarga metra"},
      {2, "10 / 194", "Recarga rifle"},
      {3, "4 / 50", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tipo);
    Gun().currentBullets = 4;
    Gun().maxAmmo = 50;
    // A pick-up can change the magazine size (type 1 raises it to 30), so it is put back for every
    // case.
    Gun().bulletsPerMag = 10;
    // Created anew in each pass, so it holds only the lines of this pick-up.
    engine::log::LogCapture capture;
    Gun().RecogerMunicion(c.tipo);
    Gun().UpdateAmmoText();
    EXPECT_EQ(AmmoText(), c.text);
    if (c.log)
      EXPECT_TRUE(capture.Contains(c.log));
    else
      EXPECT_TRUE(capture.Lines().empty());
  }
}

TEST_F(WeaponTest, AMagazineOverFullReturnsTheSurplusToTheReserve) {
  Gun().currentBullets = 14;
  // 14 - 10 = 4 bullets go back, making the reserve 94. No frame runs before the check, so the
  // direct call moves them and refreshes the text at once.
  Gun().Reload();
  EXPECT_EQ(AmmoText(), "10 / 94");
}

TEST_F(WeaponTest, OutsideTheFourLevelsNoReloadHintShows) {
  Gun().currentBullets = 1;
  // Empties the magazine, and the click after it pulls the trigger on an empty gun. Neither may
  // show the hint under this scene name.
  Shoot();
  Click(MouseButton::Left);
  EXPECT_FALSE(Node("/HUD/ComoComoRecargar").ActiveSelf());
}

// Runs its test once per level name. GetParam is static and is set before gtest builds the
// fixture, so it can already be used to initialise the WeaponTest base.
class WeaponInLevelTest : public WeaponTest, public ::testing::WithParamInterface<const char*> {
 protected:
  WeaponInLevelTest() : WeaponTest(GetParam()) {}
};

TEST_P(WeaponInLevelTest, TheLevelShowsItsOneGun) {
  const std::string level = GetParam();
  // Two levels have a gun of their own; the other names, the test scene's included, fall back to
  // the pistol.
  const char* expected = level == "Nivel12"   ? "Francotirador"
                         : level == "Nivel13" ? "Rifle"
                                              : "Pistola";
  for (const char* gun : {"Pistola", "Rifle", "Francotirador"}) {
    SCOPED_TRACE(gun);
    EXPECT_EQ(Node(std::string("/Jugador/Camara/Armas/") + gun).ActiveSelf(),
              std::string(gun) == expected);
  }
  EXPECT_EQ(hero->Node().Get<WeaponManager>()->Nivel, level);
}

INSTANTIATE_TEST_SUITE_P(FirstPersonLevels, WeaponInLevelTest,
                         ::testing::Values("Nivel11", "Nivel12", "Nivel13", "Nivel14",
                                           "PruebaFPS"));

class Nivel11WeaponTest : public WeaponTest {
 protected:
  Nivel11WeaponTest() : WeaponTest("Nivel11") {}
};

TEST_F(Nivel11WeaponTest, TheShotThatEmptiesTheMagazineShowsTheHintUntilRIsPressed) {
  engine::SceneNode& hint = Node("/HUD/ComoComoRecargar");
  // With one bullet left, the next shot is the one that empties the magazine.
  Gun().currentBullets = 1;
  Click(MouseButton::Left);
  EXPECT_TRUE(hint.ActiveSelf());
  Seconds(0.5);
  TapKey(Key::R);
  EXPECT_FALSE(hint.ActiveSelf());
}

class Nivel13WeaponTest : public WeaponTest {
 protected:
  Nivel13WeaponTest() : WeaponTest("Nivel13") {}
};

TEST_F(Nivel13WeaponTest, TheAutomaticRifleFiresWhileHeldAndReloadsByItselfWhenEmpty) {
  // The counts below are the rifle's, so the test stops here if another gun is active.
  ASSERT_EQ(Gun().Node().Name(), "Rifle");
  LookAt(0.0f, -5.0f);  // at the target's chest, so the spread keeps every shot on it
  // A fire rate of 0.1 s in whole frames of 1/60 s: a shot every 6 frames, the first at once;
  // the trigger is held for 61 frames.
  HoldFire(1.0);
  // Shots fall on frames 1, 7, 13 and so on up to 61, which makes 11.
  EXPECT_EQ(Gun().currentBullets, 30 - 11);
  EXPECT_EQ(target->golpes, 11);
  Gun().currentBullets = 0;
  // Pressing the trigger on an empty rifle starts the reload without R, unlike the pistol.
  Frame([](engine::InputState& in) { in.OnMouseButtonDown(MouseButton::Left); });
  EXPECT_TRUE(Gun().isReloading);
  Frame([](engine::InputState& in) { in.OnMouseButtonUp(MouseButton::Left); });
  Seconds(1.3);
  EXPECT_EQ(Gun().currentBullets, 30);
}

TEST_F(Nivel13WeaponTest, ShotsSpitCasingsThatLeaveTheGunAfterASecond) {
  Click(MouseButton::Left);
  Frames(2);
  EXPECT_EQ(CountClones(Gun().Node(), "Casquillo"), 1);
  Seconds(1.1);
  EXPECT_EQ(CountClones(Gun().Node(), "Casquillo"), 0);
  // The casing still exists in the scene, so it was detached from the gun and not destroyed.
  EXPECT_NE(engine.FindNode("Casquillo(Clone)"), nullptr);
}

class Nivel12WeaponTest : public WeaponTest {
 protected:
  Nivel12WeaponTest() : WeaponTest("Nivel12") {}
};

TEST_F(Nivel12WeaponTest, TheSniperScopeFollowsTheAimButtonAfterItsDelay) {
  engine::SceneNode& scope = Node("ScopeOverlay");
  engine::Camera& weaponCamera = *Node("/Jugador/Camara/CamaraArma").Get<engine::Camera>();
  Frame([](engine::InputState& in) { in.OnMouseButtonDown(MouseButton::Right); });
  // With the press frame this is about 0.12 s after aiming began, too early for the scope; the
  // next wait brings it to about 0.32 s.
  Seconds(0.1);
  EXPECT_FALSE(scope.ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(scope.ActiveSelf());
  // The camera that draws the weapon is off while the scope is shown and has to come back with the
  // release.
  EXPECT_FALSE(weaponCamera.Enabled());
  Frame([](engine::InputState& in) { in.OnMouseButtonUp(MouseButton::Right); });
  Seconds(0.3);
  EXPECT_FALSE(scope.ActiveSelf());
  EXPECT_TRUE(weaponCamera.Enabled());
}

}  // namespace
