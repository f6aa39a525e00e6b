// Sampled pixels of small scenes drawn through the real OpenGL path.
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameScript.h"
#include "engine/core/OverlayPainter.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "tests/render/RenderFixture.h"

namespace engine::testing {

// Paints a red square at the top-left corner of the screen.
class OverlaySquare : public GameScript {
 public:
  static void Describe(ClassBuilder<OverlaySquare>&) {}
  void OnDrawOverlay(OverlayPainter& painter) override {
    // Overlay coordinates are pixels with y running down, so this covers the top ten rows, which
    // Pixel() counts as 110 to 119.
    painter.FillRect({0, 0, 20, 10}, Color::Red());
  }
};
REGISTER_CLASS(OverlaySquare)

// Writes a word in white at the top-left corner and keeps the size the painter measured for it.
class MeasuredWord : public GameScript {
 public:
  static void Describe(ClassBuilder<MeasuredWord>&) {}
  void OnDrawOverlay(OverlayPainter& painter) override {
    // The same word and size as drawn below, so the measurement can be compared with the lit
    // pixels. It is set while the overlay is drawn, so it stays zero until a frame has run.
    measured = painter.MeasureText("Hallo", 24);
    painter.Text({0, 0}, "Hallo", Color::White(), 24);
  }
  Vec2 measured{};
};
REGISTER_CLASS(MeasuredWord)

constexpr int kCentreX = RenderTest::kWidth / 2;
// Pixel (80, 60), with y counted up from the bottom row, the opposite of overlay coordinates.
constexpr int kCentreY = RenderTest::kHeight / 2;

TEST_F(RenderTest, BoxAtCameraLocalRightShowsRightOfCentre) {
  // The camera is turned to look along world +X, so its local +X is world −Z.
  Camera& camera = MakeCamera("Camera");
  camera.Node().SetEulerAngles({0, 90, 0});
  // The camera's view is 60° high, so one unit at distance 1 spans 60 / tan 30°, about 104 pixels.
  // 1.5 units at distance 5 are about 31 pixels, hence the samples 30 pixels from the centre.
  MakeBox("Box", camera.Node().TransformPoint({1.5f, 0, 5}), Color::Red());
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX + 30, kCentreY), Color::Red()));
  EXPECT_TRUE(Near(Pixel(kCentreX - 30, kCentreY), Color::Black()));
  // Checks the vertical axis in the same way: local up must raise the row number. The pixel
  // mirrored below the centre stays black.
  MakeBox("Above", camera.Node().TransformPoint({0, 1.5f, 5}), Color::Green());
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY + 30), Color::Green()));
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY - 30), Color::Black()));
}

TEST_F(RenderTest, LitRedMaterialIsRedAndFacesTheLight) {
  MakeCamera("Camera");
  MeshRenderer& box = MakeBox("Box", {0, 0, 4}, Color::Red(), true);
  // Ambient and sunlight add up: 0.2 plus a full 1.0 goes past 1 and shows as full red, while the
  // material's zero green and blue stay dark.
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>();
  sun.SetForward({0, 0, 1});  // shines on the box's face towards the camera
  Frame();
  Color lit = Pixel(kCentreX, kCentreY);
  EXPECT_GT(lit.r, 0.9f);
  EXPECT_LT(lit.g, 0.1f);
  EXPECT_LT(lit.b, 0.1f);
  sun.SetForward({0, 0, -1});  // from behind: only the ambient light is left
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color{0.2f, 0, 0, 1}, 0.05f));
  // With the box gone the background shows, so the earlier readings did come from the box.
  box.SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Black()));
}

TEST_F(RenderTest, SolidAndOpenCastersShadeTheWallBehindThem) {
  MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  // One unit thick and centred at 10.5, so the face that receives the shadows is at z = 10.
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MakeBox("Box", {-1.5f, 1.2f, 5}, Color::Red(), true);
  // A quad turned to face the wall: the light reaches its back.
  MeshRenderer& quad = MakeBox("Quad", {-1.5f, -1.2f, 5}, Color::Red(), true);
  quad.shape = PrimitiveShape::Quad;
  quad.Node().SetEulerAngles({0, 180, 0});
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  // With no vertical part the shadows keep the height of their casters: 1.2 units at distance 10
  // are about 12 pixels above or below the centre.
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  Frame();
  // The sunlit wall is ambient plus cos 45°; the shadows fall 5 units to the right of the
  // casters, around x = 3.5 on the wall, 116 pixels from the left.
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color{0.9f, 0.9f, 0.9f, 1}, 0.05f));
  EXPECT_TRUE(Near(Pixel(116, kCentreY + 12), Color{0.2f, 0.2f, 0.2f, 1}, 0.05f)) << "box";
  EXPECT_TRUE(Near(Pixel(116, kCentreY - 12), Color{0.2f, 0.2f, 0.2f, 1}, 0.05f)) << "quad";
  // Column 140 is about 5.8 units to the right on the wall. The box's shadow ends at 4.5 and the
  // quad's at 4, so this is full sunlight.
  EXPECT_TRUE(Near(Pixel(140, kCentreY), Color{0.9f, 0.9f, 0.9f, 1}, 0.05f)) << "between";
}

TEST_F(RenderTest, ShadowsFollowTheCastersAndTheSun) {
  MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MeshRenderer& box = MakeBox("Box", {-1.5f, 1.2f, 5}, Color::Red(), true);
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  // Sunlit is 0.2 ambient plus cos 45°, about 0.91. In shade only the ambient part is left.
  const Color shade{0.2f, 0.2f, 0.2f, 1}, sunlit{0.9f, 0.9f, 0.9f, 1};
  const int shadowX = 116, shadowY = kCentreY + 12;  // as in the test above
  Frame();
  // The shadow map may be kept between frames, so the shadow must also survive a frame that has no
  // reason to redraw it.
  Frame();  // nothing changed
  EXPECT_TRUE(Near(Pixel(shadowX, shadowY), shade, 0.05f));
  // Each step from here changes one thing and draws once, so a shadow map wrongly kept from the
  // previous step would show the old picture.
  box.Node().SetPosition({-1.5f, -1.2f, 5});
  Frame();
  EXPECT_TRUE(Near(Pixel(shadowX, shadowY), sunlit, 0.05f)) << "moved away";
  EXPECT_TRUE(Near(Pixel(shadowX, kCentreY - 12), shade, 0.05f)) << "moved to";
  // The box itself stays where it is and visible. Only its part in the shadow map goes.
  box.castShadows = false;
  Frame();
  EXPECT_TRUE(Near(Pixel(shadowX, kCentreY - 12), sunlit, 0.05f)) << "stopped casting";
  box.castShadows = true;
  sun.SetForward({0, 0, 1});  // straight along the view: the shadow hides behind the box
  Frame();
  // The sun now meets the wall head on: 0.2 + 1.0 is cut off at 1.0, brighter than the 0.9 it gave
  // at 45°.
  EXPECT_TRUE(Near(Pixel(shadowX, kCentreY - 12), Color{1.0f, 1.0f, 1.0f, 1}, 0.05f)) << "sun";
}

TEST_F(RenderTest, StillAndMovingCastersShadeTogether) {
  MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MeshRenderer& still = MakeBox("Still", {-1.5f, 1.2f, 5}, Color::Red(), true);
  MeshRenderer& mover = MakeBox("Mover", {-1.5f, -1.2f, 5}, Color::Red(), true);
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  const Color shade{0.2f, 0.2f, 0.2f, 1}, sunlit{0.9f, 0.9f, 0.9f, 1};
  // Shadows fall 5 units to the right of the casters on the wall, as in the tests above; two
  // units further left they fall 21 pixels further left.
  const int upper = kCentreY + 12, lower = kCentreY - 12, right = 116, left = 95;
  // Two frames with nothing moving, so both casters count as still before the mover starts.
  Frame();
  Frame();
  // The mover moves on every frame while the other keeps still, then both keep still, then the
  // one that was still moves.
  const struct {
    float moverX;
    // Which of the two lower spots must be dark. At -3.5 the shadow falls at x = 1.5 on the wall,
    // about 16 pixels right of the centre, which is column 95. At -1.5 it falls at column 116.
    bool moverLeft;
  } steps[] = {{-3.5f, true}, {-1.5f, false}, {-3.5f, true}, {-3.5f, true}, {-3.5f, true}};
  // The first three steps each move the mover. The last two repeat its position, so it comes to
  // rest.
  for (const auto& step : steps) {
    mover.Node().SetPosition({step.moverX, -1.2f, 5});
    Frame();
    // Checked at each step, since redrawing the moving caster must not lose the shadow of the one
    // that keeps still.
    EXPECT_TRUE(Near(Pixel(right, upper), shade, 0.05f)) << "still caster";
    EXPECT_TRUE(Near(Pixel(left, lower), step.moverLeft ? shade : sunlit, 0.05f)) << step.moverX;
    // The spot the mover has left must be bright again, or an old shadow was kept along with the
    // new one.
    EXPECT_TRUE(Near(Pixel(right, lower), step.moverLeft ? sunlit : shade, 0.05f)) << step.moverX;
  }
  // The roles change: the resting caster moves, and the former mover must keep its shadow at the
  // lower left.
  still.Node().SetPosition({-3.5f, 1.2f, 5});
  Frame();
  EXPECT_TRUE(Near(Pixel(right, upper), sunlit, 0.05f)) << "moved from";
  EXPECT_TRUE(Near(Pixel(left, upper), shade, 0.05f)) << "moved to";
  EXPECT_TRUE(Near(Pixel(left, lower), shade, 0.05f)) << "the other, now still";
}

TEST_F(RenderTest, ShadowMapIsKeptWhileTheCameraMovesLessThanATexel) {
  Camera& camera = MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MakeBox("Box", {-1.5f, 1.2f, 5}, Color::Red(), true);
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  Frame();
  Frame();
  // The first frame draws the shadow map and the second reuses it, so this count holds the
  // triangles of the view alone. Taken after one frame it would include the casters.
  const int64_t viewOnly = render->Graphics()->LastTriangles();  // the map was kept
  // A shift smaller than one texel of the shadow map. An equal triangle count shows that the
  // casters were not drawn again.
  camera.Node().SetPosition({0.001f, 0.002f, 0.0f});
  Frame();
  EXPECT_EQ(render->Graphics()->LastTriangles(), viewOnly);
  EXPECT_TRUE(Near(Pixel(116, kCentreY + 12), Color{0.2f, 0.2f, 0.2f, 1}, 0.05f));
  // Two units forward moves the shadowed volume far enough to need a new map, and its casters add
  // to the count.
  camera.Node().SetPosition({0.0f, 0.0f, 2.0f});
  Frame();
  EXPECT_GT(render->Graphics()->LastTriangles(), viewOnly) << "redrawn for a new volume";
}

class ShadowTest : public RenderTest {
 protected:
  // The mean red over four rows about the middle one, at a column: the shadow's fading edge is
  // dithered from pixel to pixel.
  float WallAt(int x) const {
    float sum = 0;
    for (int y = kCentreY - 2; y < kCentreY + 2; ++y) sum += Pixel(x, y).r;
    return sum / 4;
  }
};

// A thin post standing out of the wall, the sun at 45 degrees from the side: its shadow starts
// where the post meets the wall, as a person's starts at their feet.
TEST_F(ShadowTest, ShadowStartsWhereItsCasterStands) {
  MakeCamera("Camera", 0, {1, 0, 7.5f});
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MakeBox("Post", {0, 0, 9}, Color::Red(), true).Node().SetLocalScale({0.2f, 0.2f, 2});
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  Frame();
  // The wall, 2.5 units away, spans 41.6 pixels a unit: the post meets it at x = 0.1 (pixel 43)
  // and its shadow reaches x = 2.1 (pixel 126).
  EXPECT_LT(WallAt(47), 0.3f) << "10 cm from the post";
  EXPECT_LT(WallAt(80), 0.25f) << "along the shadow";
  EXPECT_GT(Pixel(80, kCentreY + 21).r, 0.85f) << "sunlit above it";
}

// A box against the wall under the same sun: its shadow's far edge, a metre to its right,
// fades from shade to sunlight over more than a texel of the shadow map.
TEST_F(ShadowTest, ShadowEdgeFades) {
  MakeCamera("Camera", 0, {1, 0, 8});
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  MakeBox("Box", {0, 0, 9.5f}, Color::Red(), true);
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 1}));
  Frame();
  // The wall, 2 units away, spans 52 pixels a unit: the edge at x = 1.5 is at pixel 106, and a
  // texel of the map (6 cm) spans 3 pixels.
  EXPECT_LT(WallAt(90), 0.25f) << "shade";
  EXPECT_GT(WallAt(122), 0.85f) << "sunlit";
  int fading = 0;  // columns between shade and sunlight
  for (int x = 94; x < 120; ++x) fading += WallAt(x) > 0.3f && WallAt(x) < 0.8f;
  EXPECT_GE(fading, 5);
}

// Lit almost edge-on, a wall that nothing shades is evenly lit: its own depth in the shadow map
// does not shade it in specks.
TEST_F(RenderTest, WallLitEdgeOnHasNoSpecks) {
  MakeCamera("Camera");
  render->Settings().ambient = Color{0.2f, 0.2f, 0.2f, 1};
  MakeBox("Wall", {0, 0, 10.5f}, Color::White(), true).Node().SetLocalScale({20, 20, 1});
  SceneNode& sun = engine.CreateNode("Sun");
  sun.Add<Light>()->shadows = true;
  sun.SetForward(glm::normalize(Vec3{1, 0, 0.15f}));
  Frame();
  const float expected = 0.2f + 0.15f / std::sqrt(1.0f + 0.15f * 0.15f);
  for (int y = 10; y < kHeight; y += 20)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_TRUE(Near(Pixel(x, y), Color{expected, expected, expected, 1}, 0.03f))
          << x << ", " << y;
}

TEST_F(RenderTest, RoundPrimitivesKeepTheirPlaceAndSizeAtEveryDistance) {
  MakeCamera("Camera");
  MeshRenderer& ball = MakeBox("Ball", {0, 0, 1}, Color::Red());
  ball.shape = PrimitiveShape::Sphere;
  // Pixels covered by one unit at distance 1: half the screen height over the tangent of half the
  // 60° view, about 103.9.
  const float focalPixels = kHeight * 0.5f / std::tan(glm::radians(30.0f));
  // From a close-up drawn finely to a few pixels drawn with the fewest facets.
  for (float distance : {1.6f, 3.0f, 6.0f, 12.0f}) {
    SCOPED_TRACE(distance);
    ball.Node().SetPosition({0, 0, distance});
    Frame();
    float radius = 0.5f * focalPixels / distance;
    // Margins of 0.6 and 1.4 times the radius leave room for facets, rounding and the slightly
    // larger outline of a near sphere. At distance 12 the radius is 4.3 pixels, giving samples at
    // 2 and 7. At 1.6 it is 32.5, giving 19 and 46.
    int inside = static_cast<int>(radius * 0.6f), outside = static_cast<int>(radius * 1.4f) + 1;
    EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Red()));
    // Right, left, up and down, so a ball that is shifted or stretched along one axis fails as
    // well.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      EXPECT_TRUE(Near(Pixel(kCentreX + dx * inside, kCentreY + dy * inside), Color::Red()));
      EXPECT_TRUE(Near(Pixel(kCentreX + dx * outside, kCentreY + dy * outside), Color::Black()));
    }
  }
}

TEST_F(RenderTest, PointLightLightsWithinItsRangeAndSwitchesOff) {
  MakeCamera("Camera");
  MakeBox("Box", {0, 0, 4}, Color::White(), true);
  // With no ambient light the bulb is the only source, and switching it off must leave black.
  render->Settings().ambient = Color::Black();
  SceneNode& bulb = engine.CreateNode("Bulb");
  // 1.5 units in front of the box's near face at z = 3.5, well within the range of 6.
  bulb.SetPosition({0, 0, 2});
  Light* light = bulb.Add<Light>();
  light->type = LightType::Point;
  light->range = 6;
  light->color = Color::Blue();
  Frame();
  Color lit = Pixel(kCentreX, kCentreY);
  EXPECT_GT(lit.b, 0.3f);
  // The box is white, so the missing red comes from the colour of the light.
  EXPECT_LT(lit.r, 0.05f);
  light->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Black(), 0.02f));
}

// Each surface takes the lights that reach it, not the eight nearest the camera.
TEST_F(RenderTest, FarBoxIsLitByItsOwnLightPastEightNearerOnes) {
  MakeCamera("Camera");
  MakeBox("Box", {0, 0, 8}, Color::White(), true);
  render->Settings().ambient = Color::Black();
  auto addLight = [this](Vec3 at, float range, Color color) {
    SceneNode& node = engine.CreateNode("Bulb");
    node.SetPosition(at);
    Light* light = node.Add<Light>();
    light->type = LightType::Point;
    light->range = range;
    light->color = color;
  };
  for (int i = 0; i < 9; ++i) addLight({i - 4.0f, 0, -1}, 1, Color::Red());
  addLight({0, 0, 6.5f}, 3, Color::Blue());
  Frame();
  const Color lit = Pixel(kCentreX, kCentreY);
  EXPECT_GT(lit.b, 0.3f);
  EXPECT_LT(lit.r, 0.05f);
}

TEST_F(RenderTest, FogHidesWhatLiesBeyondItsEnd) {
  MakeCamera("Camera");
  MakeBox("Near", {-1.2f, 0, 3}, Color::Red());
  // Its face at 29.5 lies beyond the fog end at 20 and fills the view. The camera clears to black,
  // so white on the right means a fully fogged wall.
  MakeBox("Far", {0, 0, 30}, Color::Red()).Node().SetLocalScale({60, 60, 1});
  RenderSettings& settings = render->Settings();
  settings.fog = true;
  settings.fogColor = Color::White();
  settings.fogStart = 5;
  settings.fogEnd = 20;
  Frame();
  // At distance 3 the near box lies before the fog start at 5 and keeps its pure colour.
  EXPECT_TRUE(Near(Pixel(kCentreX - 40, kCentreY), Color::Red()));
  EXPECT_TRUE(Near(Pixel(kCentreX + 40, kCentreY), Color::White()));
}

TEST_F(RenderTest, CameraOfHigherDepthTakesTheScreen) {
  Camera& main = MakeCamera("Main", 0);
  main.backgroundColor = Color::Blue();
  Camera& cut = MakeCamera("CutScene", 1);
  cut.backgroundColor = Color::Green();
  // Both cameras clear the whole screen to their own colour, so the centre pixel tells which one
  // drew last.
  cut.SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Blue()));
  cut.SetEnabled(true);
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Green()));
}

TEST_F(RenderTest, DepthOnlyCameraDrawsItsLayersOverTheView) {
  engine.Layers().SetName(8, "Weapon");
  Camera& main = MakeCamera("Main", 0);
  // All layers except 8, while the weapon camera takes layer 8 alone, so no object is drawn by
  // both.
  main.cullingMask = LayerMask{~(1u << 8)};
  Camera& weapon = MakeCamera("WeaponCamera", 1);
  // Clearing depth but not colour keeps the wall in the picture and lets the gun at distance 8
  // draw over the wall's face at 5.5.
  weapon.clearFlags = CameraClear::Depth;
  weapon.cullingMask = LayerMask::Of(8);
  MakeBox("Wall", {0, 0, 6}, Color::Blue()).Node().SetLocalScale({20, 20, 1});
  MeshRenderer& gun = MakeBox("Gun", {1.5f, 0, 8}, Color::Red());  // behind the wall
  gun.Node().SetLayer(8);
  Frame();
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color::Blue()));
  // 1.5 units at distance 8 are about 20 pixels.
  EXPECT_TRUE(Near(Pixel(kCentreX + 20, kCentreY), Color::Red()));
}

TEST_F(RenderTest, BlendedMaterialMixesWithWhatIsBehind) {
  MakeCamera("Camera").backgroundColor = Color::Blue();
  MeshRenderer& glass = MakeBox("Glass", {0, 0, 4}, Color::Red().WithAlpha(0.5f));
  glass.OwnMaterial().blend = true;
  Frame();
  // Half of the red glass plus half of the blue behind it.
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(RenderTest, SkyIsAGradientFromGroundToTop) {
  Camera& camera = MakeCamera("Camera");
  camera.clearFlags = CameraClear::Skybox;
  render->Settings().skyTop = Color::Blue();
  render->Settings().skyHorizon = Color::White();
  render->Settings().skyGround = Color::Black();
  camera.Node().SetEulerAngles({-60, 0, 0});  // looking up
  Frame();
  Color up = Pixel(kCentreX, kCentreY);
  // The white horizon has equal red and blue, so clearly more blue than red means the view has
  // moved towards the top colour.
  EXPECT_GT(up.b, up.r + 0.2f);
  camera.Node().SetEulerAngles({60, 0, 0});  // looking down
  Frame();
  // Green runs from 1 at the horizon to 0 at the ground, so below a half is nearer the ground
  // colour.
  EXPECT_LT(Pixel(kCentreX, kCentreY).g, 0.5f);
}

TEST_F(RenderTest, SpriteHasColourWithAlpha) {
  MakeCamera("Camera").backgroundColor = Color::Black();
  SceneNode& node = engine.CreateNode("Sprite");
  node.SetPosition({0, 0, 3});
  SpriteRenderer* sprite = node.Add<SpriteRenderer>();
  sprite->color = Color::Green().WithAlpha(0.5f);
  Frame();
  // Half-transparent green over black leaves half of the green.
  EXPECT_TRUE(Near(Pixel(kCentreX, kCentreY), Color{0, 0.5f, 0, 1}));
}

// A particle is a soft disc: full colour in its middle, nothing in the corners of its square.
TEST_F(RenderTest, ParticleIsARoundPuffNotASquare) {
  MakeCamera("Camera").backgroundColor = Color::Black();
  SceneNode& node = engine.CreateNode("Puff");
  node.SetPosition({0, 0, 3});
  auto* effect = node.Add<ParticleEffect>();
  effect->playOnActivate = false;
  effect->lifetime = 10.0f;
  effect->startSpeed = 0.0f;
  effect->startSize = 1.0f;
  effect->startColor = effect->endColor = Color::White();
  // One particle emitted by hand, without speed and with a long life, so it sits at the centre
  // when the frame is drawn.
  effect->Emit(1);
  Frame();
  // 1 unit at distance 3 under a 60 degree view of 120 rows is about 35 pixels.
  const int corner =
      static_cast<int>(0.45f * kHeight / (2.0f * 3.0f * std::tan(glm::radians(30.0f))));
  EXPECT_GT(Pixel(kCentreX, kCentreY).r, 0.9f);
  // The offset works out at 15 pixels each way. That is inside the square, whose half side is
  // about 17, but 21 pixels from the centre and so outside the disc.
  EXPECT_LT(Pixel(kCentreX + corner, kCentreY + corner).r, 0.05f);
  EXPECT_LT(Pixel(kCentreX - corner, kCentreY - corner).r, 0.05f);
}

TEST_F(RenderTest, HudImageCoversItsAnchoredRect) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  Canvas* canvas = canvasNode.Add<Canvas>();
  // Keeps one layout unit equal to one pixel, so the sizes below can be checked as pixel
  // positions.
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  SceneNode& imageNode = engine.CreateNode("Image", &canvasNode);
  RectLayout* layout = imageNode.Add<RectLayout>();
  // With anchors and pivot in the same corner, the position is the gap from the screen's corner:
  // right edge 160 - 10 = 150, top edge 120 - 10 = 110.
  layout->anchorMin = layout->anchorMax = layout->pivot = {1, 1};  // top-right corner
  layout->sizeDelta = {40, 30};
  layout->anchoredPosition = {-10, -10};
  imageNode.Add<Image>()->color = Color::Yellow();
  Frame();
  // Covers x 110..150, y 80..110 from the bottom-left.
  EXPECT_TRUE(Near(Pixel(112, 82), Color::Yellow()));
  EXPECT_TRUE(Near(Pixel(148, 108), Color::Yellow()));
  // Just left of the image, and the next sample just above it. The two before lie two pixels
  // inside opposite corners.
  EXPECT_TRUE(Near(Pixel(105, 95), Color::Black()));
  EXPECT_TRUE(Near(Pixel(130, 115), Color::Black()));
  imageNode.Get<Image>()->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(130, 95), Color::Black()));
}

TEST_F(RenderTest, HudLabelDrawsCyrillicAndTurkishText) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  SceneNode& labelNode = engine.CreateNode("Label", &canvasNode);
  RectLayout* layout = labelNode.Add<RectLayout>();
  // As large as the screen, so the centred text falls around row 60 and within the rows 40 to 79
  // counted below.
  layout->sizeDelta = {160, 120};
  TextLabel* label = labelNode.Add<TextLabel>();
  label->SetFontSize(40);
  label->SetAlignment(TextAlignment::MiddleCenter);
  // The colour comes from the markup, so counting red pixels also checks that the tag was applied.
  label->SetText("<color=#FF0000>ЖШğİ</color>");
  Frame();
  int red = 0;
  for (int x = 0; x < kWidth; ++x)
    for (int y = 40; y < 80; ++y)
      if (Pixel(x, y).r > 0.5f) ++red;
  // Glyphs drawn (a missing glyph would draw '?' or nothing): a good share of the text's box.
  EXPECT_GT(red, 300);
}

TEST_F(RenderTest, OverlayDrawsFromTheTopLeftCorner) {
  MakeCamera("Camera");
  engine.CreateNode("Overlay").Add<OverlaySquare>();
  Frame();
  // Row 117 is the third from the top, inside the ten rows of the square. Row 105 is the fifteenth
  // and already below it.
  EXPECT_TRUE(Near(Pixel(5, kHeight - 3), Color::Red()));
  EXPECT_TRUE(Near(Pixel(5, kHeight - 15), Color::Black()));
  // Would be red if the overlay were drawn upside down.
  EXPECT_TRUE(Near(Pixel(5, 3), Color::Black()));
}

TEST_F(RenderTest, InstancedBoxesDrawInOneCallPerMaterial) {
  MakeCamera("Camera");
  // One material object shared by all the boxes, which lets them go into a single instanced call.
  auto red = Material::OfColor(Color::Red());
  for (int i = 0; i < 50; ++i) {
    SceneNode& node = engine.CreateNode("Box");
    // A grid of ten columns and five rows, x from -5 to 4 and y from -2 to 2, which fits in the
    // view at distance 10.
    node.SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 10});
    node.Add<MeshRenderer>()->SetSharedMaterial(red);
  }
  Frame();
  EXPECT_EQ(render->Graphics()->LastDrawCalls(), 1);
}

TEST_F(RenderTest, ScreenshotWritesTheDrawnFrameAsPng) {
  MakeCamera("Camera").backgroundColor = Color::Green();
  Frame();
  auto file =
      std::filesystem::path(std::getenv("GAME_DATA_DIR") ? std::getenv("GAME_DATA_DIR") : "/tmp") /
      "shots" / "frame.png";
  // Removes the picture of an earlier run, so that what is loaded below must have been written by
  // this test.
  std::filesystem::remove(file);
  ASSERT_TRUE(platform->SaveScreenshot(file));
  int width = 0, height = 0, channels = 0;
  // Asking for three channels gives RGB bytes whatever the file holds, so pixels[0] is red and
  // pixels[1] is green.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  EXPECT_GT(pixels[1], 200);
  EXPECT_LT(pixels[0], 50);
  stbi_image_free(pixels);
}

TEST_F(RenderTest, MeasuredTextSpansWhatIsDrawn) {
  MakeCamera("Camera");
  MeasuredWord* word = engine.CreateNode("Word").Add<MeasuredWord>();
  Frame();
  // Starting values outside the screen: if nothing is lit, the width and height found are both 0
  // and the checks below fail.
  int right = -1, lowest = kHeight;  // extent of the lit pixels, from the bottom-left
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y)
      if (Pixel(x, y).r > 0.3f) {
        right = std::max(right, x);
        lowest = std::min(lowest, y);
      }
  // The last lit column is an index, so one is added to make it a width. The tolerance allows for
  // blank space and soft edges around the last letter.
  EXPECT_NEAR(word->measured.x, right + 1, 4.0f);
  EXPECT_FLOAT_EQ(word->measured.y, 24.0f);
  EXPECT_GE(kHeight - lowest, 12);  // the glyphs fill most of the line...
  EXPECT_LE(kHeight - lowest, 24);  // ...and none go below it
  NullOverlayPainter headless;
  // Without graphics each letter counts as half the font size: 4 * 5 = 20. Counting the bytes of
  // the UTF-8 text would give 25.
  EXPECT_EQ(headless.MeasureText("añil", 10), Vec2(20, 10));  // four letters, five bytes
}

}  // namespace engine::testing
