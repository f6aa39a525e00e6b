/*
 * Checks small scene scripts by attaching them to nodes added to the hero scene, while the door
 * and follow-camera tests use what the scene already holds. Where a script has fields to fill,
 * they are set before the first frame, because its hooks start running then. Frames at a fixed 60
 * per second drive it from there, which makes ramps, intervals and the frame rate predictable. The
 * overlay is also drawn by hand, into a painter that records what it receives.
 */
#include <cmath>

#include "Scripts/AnimatorCuller.h"
#include "Scripts/Cameras/ParallaxScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/MostrarFPS/MostrarFPS.h"
#include "Scripts/NoParent/NoParentScript.h"
#include "Scripts/NoParent/NoParentStartScript.h"
#include "Scripts/ObjetoMiraCamara/ObjetoMiraCamaraScript.h"
#include "Scripts/OpacityAnimation/OpacityAnimation.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/OverlayPainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::Vec3;

class UtilitiesTest : public HeroTest {
 protected:
  // The position is a world one, also under a parent: a child made at x 5 under a parent at x 1
  // stands at 5, not 6.
  engine::SceneNode& MakeNode(const std::string& name, Vec3 at,
                              engine::SceneNode* parent = nullptr) {
    engine::SceneNode& node = engine.CreateNode(name, parent);
    node.SetPosition(at);
    return node;
  }
};

TEST_F(UtilitiesTest, AnimatorCullerStopsCharactersBeyondItsRadius) {
  // Has to exist before the first pass, whose message is looked for below.
  engine::log::LogCapture log;
  const Vec3 player = hero->Node().Position();
  // 10 is exactly the radius and 10.1 just outside it, which pins the comparison as inclusive.
  auto* near = MakeNode("Cerca", player + Vec3{10, 0, 0}).Add<engine::AnimationController>();
  auto* far = MakeNode("Lejos", player + Vec3{0, 0, 10.1f}).Add<engine::AnimationController>();
  engine::SceneNode& sleeping = MakeNode("Dormido", player + Vec3{50, 0, 0});
  auto* unmanaged = sleeping.Add<engine::AnimationController>();
  // Switched off before the culler's first pass, which is what keeps it out of the managed set.
  sleeping.SetActive(false);
  auto* culler = MakeNode("Culler", {}).Add<AnimatorCuller>();
  culler->player = &hero->Node();
  Frame();  // OnBegin: the first pass

  EXPECT_TRUE(near->Enabled()) << "exactly at the radius keeps animating";
  EXPECT_FALSE(far->Enabled());
  EXPECT_TRUE(log.Contains("Animators comprobados"));

  // 40 units away, well beyond the radius: it would be disabled if the culler picked up nodes
  // after its first pass.
  auto* later = MakeNode("Tarde", player + Vec3{40, 0, 0}).Add<engine::AnimationController>();
  sleeping.SetActive(true);
  // Moved from 10.1 to 5 units, so a later pass must turn its controller on again.
  far->Node().SetPosition(player + Vec3{0, 0, 5});
  Seconds(0.5);
  EXPECT_TRUE(far->Enabled()) << "back in range within half a second";
  EXPECT_TRUE(unmanaged->Enabled()) << "inactive at the start: never managed";
  EXPECT_TRUE(later->Enabled()) << "created later: never managed";
}

TEST_F(UtilitiesTest, MarkerFacesTheCameraAndGrowsWithDistance) {
  // The marker script is given the player but no camera, so the camera is tagged before any marker
  // runs.
  Node("/Player/Camara").SetTag("MainCamera");
  struct Case {
    const char* name;
    float distance;
    float expectedScale;
  };
  const Case cases[] = {
      {"close by: never below 1.5", 0.0f, 1.5f},
      {"30 units: still 1.5", 30.0f, 1.5f},
      {"100 units: twice", 100.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneNode& marker =
        MakeNode("Exclamacion", hero->Node().Position() + Vec3{c.distance, 0, 0});
    // The factor applies to the marker's own scale: 2 x 1.5 = 3 close by and 2 x 2 = 4 at 100
    // units. If a second update scaled the current value again, the near case would reach 2 x 1.5
    // x 1.5 = 4.5.
    marker.SetLocalScale(Vec3{2.0f});
    marker.Add<ObjetoMiraCamaraScript>()->player = &hero->Node();
    Frames(2);
    EXPECT_NEAR(marker.LocalScale().x, 2.0f * c.expectedScale, 1e-4f);
    // Facing the camera means sharing its forward direction, not pointing at its position, so the
    // difference is zero at any distance.
    const Vec3 facing = marker.Forward() - Node("/Player/Camara").Forward();
    EXPECT_NEAR(glm::length(facing), 0.0f, 1e-4f);
    engine.Destroy(marker);
  }
}

TEST_F(UtilitiesTest, OpacityPulsesBetweenItsLimitsOnEveryRendererOfTheMaterial) {
  auto shared = engine::Material::OfColor(engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
  auto* a = MakeNode("FlechaA", {}).Add<engine::MeshRenderer>();
  auto* b = MakeNode("FlechaB", {}).Add<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  auto* pulse = MakeNode("Pulso", {}).Add<OpacityAnimation>();
  pulse->material = shared;
  Frame();  // OnBegin starts the pulse

  // The script was given neither renderer, just the material they share, yet both must now hold
  // the animated one.
  ASSERT_TRUE(pulse->MaterialAnimado());
  EXPECT_EQ(a->SharedMaterial(), pulse->MaterialAnimado());
  EXPECT_EQ(b->SharedMaterial(), pulse->MaterialAnimado());
  const float slack = 1.0f / 60.0f;  // one frame of the 1 s ramp
  EXPECT_NEAR(a->SharedMaterial()->color.a, 0.5f, slack);
  // Half a cycle: the alpha climbs from 0.5 to 1 in this second and falls back to 0.5 in the next.
  Seconds(1.0);
  EXPECT_NEAR(a->SharedMaterial()->color.a, 1.0f, slack);
  Seconds(1.0);
  EXPECT_NEAR(b->SharedMaterial()->color.a, 0.5f, slack);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->color.g, 0.4f) << "colour kept";
}

TEST_F(UtilitiesTest, OpacityWithoutMaterialDoesNothing) {
  auto* pulse = MakeNode("Pulso", {}).Add<OpacityAnimation>();
  // Covers the start and later updates: with the field unset, no animated material may appear.
  Frames(3);
  EXPECT_FALSE(pulse->MaterialAnimado());
}

TEST_F(UtilitiesTest, ParallaxFollowsTheCameraByAFraction) {
  struct Case {
    const char* name;
    bool lockY;
    Vec3 expected;
  };
  // With the camera at (10, 4), x is 0.3 x 10 = 3 and y is 0.3 x 4 = 1.2. The result replaces the
  // layer's position instead of adding to it: y leaves 7 and z goes from 5 to 0. Locking y keeps
  // the starting 7.
  const Case cases[] = {{"free", false, {3.0f, 1.2f, 0.0f}},
                        {"y locked", true, {3.0f, 7.0f, 0.0f}}};
  engine::SceneNode& cam = MakeNode("Cam2D", {10.0f, 4.0f, -10.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneNode& layer = MakeNode("Fondo", {0.0f, 7.0f, 5.0f});
    auto* parallax = layer.Add<ParallaxScript>();
    parallax->cam = &cam;
    parallax->lockY = c.lockY;
    Frames(2);
    EXPECT_NEAR(glm::length(layer.Position() - c.expected), 0.0f, 1e-4f);
    engine.Destroy(layer);
  }
}

TEST_F(UtilitiesTest, DetachedNodesKeepTheirPlaceWhenTheParentMoves) {
  engine::SceneNode& parent = MakeNode("Camion", {1, 0, 0});
  engine::SceneNode& atCreate = MakeNode("Caja", {5, 0, 0}, &parent);
  engine::SceneNode& atBegin = MakeNode("Barril", {6, 0, 0}, &parent);
  engine::SceneNode& holder = MakeNode("Soltar", {});
  holder.SetActive(false);  // fields first, then the hooks run
  auto* onCreate = holder.Add<NoParentScript>();
  auto* onBegin = holder.Add<NoParentStartScript>();
  onCreate->Objetos = {&atCreate};
  onBegin->Objetos = {&atBegin};
  // Called by hand while the holder is inactive, to tell the two scripts apart: this one detaches
  // in OnCreate, the other has to wait for the first frame.
  onCreate->OnCreate();
  EXPECT_EQ(atCreate.Parent(), nullptr);
  EXPECT_EQ(atBegin.Parent(), &parent) << "not before the first frame";
  holder.SetActive(true);
  Frame();
  EXPECT_EQ(atBegin.Parent(), nullptr);
  // The parent moves 11 units along -x. Still attached, the children would end at x -6 and -5.
  parent.SetPosition({-10, 0, 0});
  EXPECT_NEAR(atCreate.Position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(atBegin.Position().x, 6.0f, 1e-5f);
}

TEST_F(UtilitiesTest, TeleportDoorStartsOneSceneChangePerVisit) {
  engine::SceneNode& door = Node("/PuertaCalle");
  const Vec3 away = door.Position() + Vec3{0, 0, -5};
  // Enters the door and leaves it twice; the checks below expect one scene change from both rounds
  // together.
  for (int i = 0; i < 2; ++i) {
    PlaceHero(door.Position() + Vec3{0, -0.9f, 0});
    PlaceHero(away);
  }
  int doorSounds = 0;
  // The clones share one name, so they are counted; a lookup by name would not reveal a second.
  for (const auto& root : engine.SceneRoots())
    if (root->Name() == "Puerta(Clone)") ++doorSounds;
  EXPECT_EQ(doorSounds, 1);
  EXPECT_EQ(SceneTracker::previousSceneName, "Heroe");
  EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, "Nivel2");
}

// Keeps the last box and the last text drawn, each call overwriting the one before. The text's
// position is not recorded.
class RecordingPainter : public engine::OverlayPainter {
 public:
  engine::Vec2 ScreenSize() const override { return {1280.0f, 720.0f}; }
  void FillRect(const engine::Rect& pixels, const engine::Color& color) override {
    box = pixels;
    boxColor = color;
  }
  void Text(engine::Vec2, std::string_view written, const engine::Color& color,
            float size) override {
    text = written;
    textColor = color;
    textSize = size;
  }
  engine::Rect box;
  engine::Color boxColor, textColor;
  std::string text;
  float textSize = 0;
};

TEST_F(UtilitiesTest, FrameRateOverlayShowsTheSmoothedRateInABlackBox) {
  auto* fps = MakeNode("FPS", {}).Add<MostrarFPS>();
  // Long enough for the smoothed rate to settle on the fixed 60 frames per second.
  Seconds(3.0);
  EXPECT_EQ(fps->Texto(), "60 FPS");
  RecordingPainter painter;  // 1280 x 720
  fps->OnDrawOverlay(painter);
  EXPECT_EQ(painter.text, "60 FPS");
  // 0.04 x 720 = 28.8, cut down to 28 rather than rounded up; the box height checked below is 10
  // more.
  EXPECT_FLOAT_EQ(painter.textSize, 28.0f);  // 4 % of 720, whole pixels
  EXPECT_FLOAT_EQ(painter.box.x, 20.0f);
  EXPECT_FLOAT_EQ(painter.box.y, 20.0f);
  EXPECT_FLOAT_EQ(painter.box.height, 38.0f);
  EXPECT_EQ(painter.boxColor, engine::Color::Black());
  EXPECT_EQ(painter.textColor, engine::Color::White());
}

TEST_F(UtilitiesTest, FollowCameraStopsInFrontOfWalls) {
  engine::SceneNode& camera = Node("/Player/Camara");
  PlaceHero({0.0f, 0.1f, 3.0f});  // the wall is 7 units behind: free
  // 3 units back along a view tilted 12° down.
  EXPECT_NEAR(camera.Position().z, 3.0f - 3.0f * std::cos(12.0f * 3.14159265f / 180.0f), 1e-3f);
  // Unblocked, the camera would sit at -2 - 2.93 = -4.93, past the wall's face at -2 - 1.75 =
  // -3.75. It has to end between that face and the hero.
  PlaceHero({0.0f, 0.1f, -2.0f});  // the wall's face is 1.75 behind the hero
  EXPECT_GT(camera.Position().z, -3.75f);
  EXPECT_LT(camera.Position().z, -2.0f);
}

}  // namespace
