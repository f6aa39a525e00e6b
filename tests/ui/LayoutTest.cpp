/*
 * Checks how rectangles are worked out from anchors, pivots and parents, and how a canvas converts
 * between its own units and screen pixels. The parameterised tests call RectLayout and Canvas on
 * their own, with no engine behind them. The HudTest cases build a node tree instead, run a layout
 * pass or a whole frame, and read back canvas rectangles, pixel rectangles and the draw list.
 * Coordinates start at the bottom-left corner, so y grows upwards throughout.
 */
#include <gtest/gtest.h>

#include "tests/ui/HudFixture.h"

namespace engine::testing {
namespace {

// One row of the anchor table: the five layout inputs and the rectangle they must give inside the
// fixed parent used by the test.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};

class AnchorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AnchorLayout, ResolvesInsideParent) {
  const LayoutCase& c = GetParam();
  RectLayout layout;
  layout.anchorMin = c.anchorMin;
  layout.anchorMax = c.anchorMax;
  layout.pivot = c.pivot;
  layout.anchoredPosition = c.anchoredPosition;
  layout.sizeDelta = c.sizeDelta;
  // The parent starts at (100, 50) instead of the origin, so a result that forgets the parent's
  // offset fails.
  Rect rect = layout.Resolve({100.0f, 50.0f, 800.0f, 600.0f});
  EXPECT_FLOAT_EQ(rect.x, c.expected.x);
  EXPECT_FLOAT_EQ(rect.y, c.expected.y);
  EXPECT_FLOAT_EQ(rect.width, c.expected.width);
  EXPECT_FLOAT_EQ(rect.height, c.expected.height);
}

// Where both anchors meet, sizeDelta is the size itself; where they are apart, it is added to the
// anchored span. StretchWithMargins gives 800 - 20 = 780 wide, and the centred pivot splits the
// margin, so x is 100 + 10 = 110. OffsetPivotMovesRect hangs from its top-left: the anchor is at
// (500, 350), so y is 350 - 100 = 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        LayoutCase{"CentredPoint",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {200, 100},
                   {400, 300, 200, 100}},
        LayoutCase{
            "BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {110, 70, 50, 40}},
        LayoutCase{"TopRightPivotTopRight",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -10},
                   {50, 40},
                   {840, 600, 50, 40}},
        LayoutCase{"StretchAll", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50, 800, 600}},
        LayoutCase{"StretchWithMargins",
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {0, 0},
                   {-20, -40},
                   {110, 70, 780, 560}},
        LayoutCase{"BottomBarStretchedWide",
                   {0, 0},
                   {1, 0},
                   {.5f, 0},
                   {0, 5},
                   {0, 80},
                   {100, 55, 800, 80}},
        LayoutCase{"OffsetPivotMovesRect",
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 1},
                   {0, 0},
                   {100, 100},
                   {500, 250, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float expectedScale;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, ScalesReferenceToScreen) {
  const ScaleCase& c = GetParam();
  Canvas canvas;
  canvas.referenceResolution = {1920.0f, 1080.0f};
  canvas.matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas.ScaleFor(c.screen), c.expectedScale, 1e-5f);
  Rect units = canvas.CanvasRectFor(c.screen);
  // Canvas width in units times the scale must give the screen width back, which ties
  // CanvasRectFor to ScaleFor.
  EXPECT_NEAR(units.width * c.expectedScale, c.screen.x, 1e-2f);
}

// Match 0 follows the width, 1080 / 1920 = 0.5625, and match 1 the height, 2340 / 1080.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScaleCase{"SameSize", {1920, 1080}, 0.0f, 1.0f},
                      ScaleCase{"HalfSizeMatchWidth", {960, 540}, 0.0f, 0.5f},
                      ScaleCase{"PhoneTallMatchWidth", {1080, 2340}, 0.0f, 0.5625f},
                      ScaleCase{"PhoneTallMatchHeight", {1080, 2340}, 1.0f, 2340.0f / 1080.0f},
                      // Twice as wide and half as tall: the log-space blend stays at 1.
                      ScaleCase{"WideAndShortHalfMatch", {3840, 540}, 0.5f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaling, ConstantPixelSizeUsesItsFactor) {
  Canvas canvas;
  canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas.scaleFactor = 2.0f;
  EXPECT_FLOAT_EQ(canvas.ScaleFor({1280, 720}), 2.0f);
  EXPECT_FLOAT_EQ(canvas.CanvasRectFor({1280, 720}).width, 640.0f);
}

TEST_F(HudTest, NestedLayoutResolvesInCanvasUnitsAndPixels) {
  SceneNode& root = MakeCanvas("Hud");
  auto* canvas = root.Get<Canvas>();
  canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {640.0f, 360.0f};  // 2 pixels per unit on 1280 x 720
  SceneNode& panel = MakeRect("Panel", root, {100, 50, 200, 100});
  // A node without a RectLayout takes its parent's rectangle, so the button below it is placed as
  // if it sat directly in the panel.
  SceneNode& plain = engine.CreateNode("NoLayout", &panel);  // fills the panel
  SceneNode& button = MakeImage("Button", plain, {10, 10, 20, 20});
  ui->UpdateLayout();

  // Panel (100, 50) plus the button's (10, 10) gives (110, 60) in units, and doubling gives the
  // pixel rectangle.
  EXPECT_EQ(button.Get<RectLayout>()->CanvasRect(), (Rect{110, 60, 20, 20}));
  EXPECT_EQ(button.Get<RectLayout>()->PixelRect(), (Rect{220, 120, 40, 40}));
  EXPECT_EQ(ui->PixelRectOf(plain), (Rect{200, 100, 400, 200}));
  // Only the button carries an Image, so the panel and the plain node add nothing to the draw
  // list.
  ASSERT_EQ(ui->DrawList().size(), 1u);
  EXPECT_EQ(ui->DrawList()[0].pixels, (Rect{220, 120, 40, 40}));
}

TEST_F(HudTest, ChangedLayoutShowsAfterTheNextFrame) {
  SceneNode& root = MakeCanvas("Hud");
  SceneNode& box = MakeImage("Box", root, {0, 0, 10, 10});
  Frame();
  // The field is written directly with no call to tell the UI, so the next frame has to pick the
  // change up by itself.
  box.Get<RectLayout>()->anchoredPosition = {300, 200};
  Frame();
  EXPECT_EQ(ui->DrawList()[0].pixels, (Rect{300, 200, 10, 10}));
}

// A notch on the left, rounded corners and a home bar: what is anchored stays inside the safe
// area, what fills its parent (a backdrop, a container) still reaches the screen's edges and
// hands the safe area on to its children.
TEST_F(HudTest, AnchoredNodesStayInsideTheSafeArea) {
  ui->SetSafeAreaInsets({.left = 100, .top = 20, .right = 50, .bottom = 40});
  SceneNode& root = MakeCanvas("Hud");
  SceneNode& backdrop = MakeImage("Backdrop", root, {0, 0, 0, 0});
  // With a zero size and anchors spread from corner to corner, the backdrop fills its parent.
  backdrop.Get<RectLayout>()->anchorMax = {1.0f, 1.0f};
  SceneNode& container = engine.CreateNode("NoLayout", &backdrop);
  SceneNode& corner = MakeImage("Corner", container, {0, 0, 60, 60});
  SceneNode& topRight = MakeImage("TopRight", container, {0, 0, 60, 60});
  auto* layout = topRight.Get<RectLayout>();
  layout->anchorMin = layout->anchorMax = layout->pivot = {1.0f, 1.0f};
  SceneNode& inCorner = MakeImage("InCorner", corner, {0, 0, 10, 10});
  ui->UpdateLayout();

  // The bottom inset becomes y = 40; the size is 1280 - 150 = 1130 by 720 - 60 = 660.
  EXPECT_EQ(ui->SafeArea(), (Rect{100, 40, 1130, 660}));
  EXPECT_EQ(backdrop.Get<RectLayout>()->PixelRect(), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(corner.Get<RectLayout>()->PixelRect(), (Rect{100, 40, 60, 60}));
  EXPECT_EQ(topRight.Get<RectLayout>()->PixelRect(), (Rect{1170, 640, 60, 60}));
  // The insets apply once: a child of an anchored node starts at its parent's corner, not at (200,
  // 80).
  EXPECT_EQ(inCorner.Get<RectLayout>()->PixelRect(), (Rect{100, 40, 10, 10}));
}

TEST_F(HudTest, SafeAreaInsetsLargerThanTheScreenLeaveAnEmptyArea) {
  ui->SetSafeAreaInsets({.left = 1000, .top = 500, .right = 1000, .bottom = 500});
  // The insets add up to more than the screen on both axes, so the size stops at zero instead of
  // going negative, while the origin stays at the left and bottom insets.
  EXPECT_EQ(ui->SafeArea(), (Rect{1000, 500, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
