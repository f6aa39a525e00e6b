// HUD text and panels as drawn: edges as sharp at a title's size as at a label's, labels and
// panels in one batch, nothing drawn for what cannot be seen, glyphs rasterised once per size and
// dropped when too many sizes were drawn, and code points the faces lack.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/render/HudFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "tests/render/RenderFixture.h"

namespace engine::testing {
namespace {

// Where the brightness along a row first reaches a level, between pixel centres, walking from
// `from` by `step`.
float Crossing(const std::vector<float>& row, int from, int step, float level) {
  // Start one pixel in from the edge, because the interpolation reads the pixel before x. That
  // pixel must be below the level, which the callers assert for both ends of the row.
  for (int x = from; x >= 0 && x < static_cast<int>(row.size()); x += step)
    if (row[x] >= level) {
      // Interpolates between the two pixels around the crossing. Walking right for level 0.9 with
      // 0.2 at pixel 49 and 1.0 at pixel 50 gives 50 - 0.1 / 0.8 = 49.875.
      const float before = row[x - step];
      return static_cast<float>(x) - step * (row[x] - level) / (row[x] - before);
    }
  return -1.0f;
}

TEST_F(RenderTest, LargeTextKeepsSharpEdges) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  SceneNode& labelNode = engine.CreateNode("Title", &canvasNode);
  labelNode.Add<RectLayout>()->sizeDelta = {kWidth, kHeight};
  TextLabel* title = labelNode.Add<TextLabel>();
  title->SetFontSize(120);
  title->SetAlignment(TextAlignment::UpperCenter);
  title->SetText("I");
  Frame();
  // Rows across the upright stroke, from the top of the letter to near its foot.
  for (int fromTop : {35, 60, 85}) {
    SCOPED_TRACE("row " + std::to_string(fromTop) + " from the top");
    std::vector<float> row(kWidth);
    // Pixel counts rows from the bottom, so the distance from the top is turned round.
    for (int x = 0; x < kWidth; ++x) row[x] = Pixel(x, kHeight - 1 - fromTop).r;
    ASSERT_LT(row.front(), 0.1f);
    ASSERT_LT(row.back(), 0.1f);
    // From 10 % to 90 % of full brightness on either side of the stroke.
    const float leftRamp = Crossing(row, 1, 1, 0.9f) - Crossing(row, 1, 1, 0.1f);
    // Walking in from the right meets the 0.1 level first, at the larger x, so the operands are
    // swapped to keep the width positive.
    const float rightRamp =
        Crossing(row, kWidth - 2, -1, 0.1f) - Crossing(row, kWidth - 2, -1, 0.9f);
    // Without a stroke both crossings are -1 and this strict comparison fails, so the ramp checks
    // below cannot pass on an empty row.
    ASSERT_GT(Crossing(row, kWidth - 2, -1, 0.9f), Crossing(row, 1, 1, 0.9f)) << "no stroke";
    // A glyph rasterised at 20 and stretched to 120 would spread a one-pixel edge over about six
    // pixels.
    EXPECT_LE(leftRamp, 2.0f);
    EXPECT_LE(rightRamp, 2.0f);
  }
}

// Panels and labels alternate in drawing order, so using a separate texture for each kind would
// force a new batch at every widget. The labels also mix bold, italic and several scripts, which
// must share that batch too.
TEST_F(RenderTest, LabelsAndPlainPanelsAreDrawnInOneBatch) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  for (int i = 0; i < 6; ++i) {
    SceneNode& node = engine.CreateNode("Widget" + std::to_string(i), &canvasNode);
    RectLayout* layout = node.Add<RectLayout>();
    // Equal anchors pin each widget to a point, at 0.1, 0.25 and so on up to 0.85 of the width, so
    // the first panel is centred on kWidth / 10.
    layout->anchorMin = layout->anchorMax = {0.15f * static_cast<float>(i) + 0.1f, 0.5f};
    layout->sizeDelta = {20, 40};
    if (i % 2 == 0)
      node.Add<Image>()->color = Color::Blue();
    else
      node.Add<TextLabel>()->SetText(i == 1 ? "<b>7</b> x" : "<i>Ж</i> ğ");
  }
  Frame();
  ASSERT_GT(Pixel(kWidth / 10, kHeight / 2).b, 0.5f);  // the first panel is drawn
  int batches = 0;
  const ImDrawData& frame = *ImGui::GetDrawData();
  // Callbacks and commands without elements draw no triangles, so they are not counted.
  for (int list = 0; list < frame.CmdListsCount; ++list)
    for (const ImDrawCmd& command : frame.CmdLists[list]->CmdBuffer)
      if (!command.UserCallback && command.ElemCount > 0) ++batches;
  EXPECT_EQ(batches, 1);
}

// Each panel or glyph is a quad of four vertices, so this count tells how many were drawn in the
// last frame.
int VerticesDrawn() {
  const ImDrawData& frame = *ImGui::GetDrawData();
  int vertices = 0;
  for (int list = 0; list < frame.CmdListsCount; ++list)
    vertices += frame.CmdLists[list]->VtxBuffer.Size;
  return vertices;
}

// Widgets are drawn in the order they are created, so the menu and its text lie under the opaque
// cover, and the faded ones lie over it with zero alpha.
TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  auto widget = [&](const std::string& name, Vec2 size) -> SceneNode& {
    SceneNode& node = engine.CreateNode(name, &canvasNode);
    node.Add<RectLayout>()->sizeDelta = size;
    return node;
  };
  widget("Menu", {100, 40}).Add<Image>()->color = Color::Green();
  widget("MenuText", {100, 40}).Add<TextLabel>()->SetText("Jugar");
  Image* cover = widget("Cover", {kWidth, kHeight}).Add<Image>();
  cover->color = Color::Blue();
  widget("Faded", {kWidth, kHeight}).Add<Image>()->color = Color::Red().WithAlpha(0.0f);
  TextLabel* hidden = widget("FadedText", {100, 40}).Add<TextLabel>();
  hidden->SetText("Hola");
  hidden->color = Color::White().WithAlpha(0.0f);
  widget("Top", {100, 40}).Add<TextLabel>()->SetText("X");
  Frame();
  EXPECT_TRUE(Near(Pixel(2, 2), Color::Blue()));
  // Four vertices for the cover and four for the X.
  EXPECT_EQ(VerticesDrawn(), 8) << "the cover and the one glyph over it";
  cover->color = Color::Blue().WithAlpha(0.5f);  // the menu shows through
  Frame();
  // 8 as before, 4 for the menu's panel and 20 for the letters of Jugar make 32. The fully
  // transparent widgets still add nothing.
  EXPECT_EQ(VerticesDrawn(), 8 + 4 + 4 * 5) << "the menu's panel and its five glyphs as well";
}

// The lowest point drawn, in pixels from the top.
float LowestVertex() {
  const ImDrawData& frame = *ImGui::GetDrawData();
  float lowest = 0.0f;
  for (int list = 0; list < frame.CmdListsCount; ++list)
    for (const ImDrawVert& vertex : frame.CmdLists[list]->VtxBuffer)
      lowest = std::max(lowest, vertex.pos.y);
  return lowest;
}

TEST_F(RenderTest, ALabelIsLaidOutAgainWhenItsTextOrBoxChanges) {
  MakeCamera("Camera");
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  SceneNode& labelNode = engine.CreateNode("Label", &canvasNode);
  RectLayout* layout = labelNode.Add<RectLayout>();
  layout->sizeDelta = {150, 100};
  TextLabel* label = labelNode.Add<TextLabel>();
  label->SetFontSize(20);
  label->SetText("Hola");
  Frame();
  EXPECT_EQ(VerticesDrawn(), 4 * 4);
  const float oneLine = LowestVertex();
  label->SetText("Hola Hola");
  Frame();
  // Eight letters at four vertices each; the space between the words adds none.
  EXPECT_EQ(VerticesDrawn(), 8 * 4);
  EXPECT_FLOAT_EQ(LowestVertex(), oneLine);
  // Only the box changes here, so a layout cached by text alone would keep the single line.
  layout->sizeDelta = {60, 100};  // too narrow for both words: they wrap
  Frame();
  EXPECT_EQ(VerticesDrawn(), 8 * 4);
  // At font size 20 a second line reaches well over 15 pixels further down.
  EXPECT_GT(LowestVertex(), oneLine + 15.0f);
}

TEST(HudFonts, RasterisesEachGlyphOncePerSize) {
  HudFonts fonts;
  const auto first = fonts.Lay("Oo", {0, 0}, 40, false, false);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_GT(first[0].source.width, 20.0f);  // a picture of the drawn size, not one scaled up
  EXPECT_EQ(first[0].screen.width, first[0].source.width);
  // An empty dirty range, with top not above bottom, means there is nothing to upload. Resetting
  // it by hand lets the next call show whether it wrote to the page.
  for (HudGlyphPage& page : fonts.Pages()) page.dirtyTop = page.dirtyBottom = 0;  // uploaded
  // The letters are swapped and moved, so equal source positions show that pictures are found by
  // glyph and size, not by order or place on screen.
  const auto again = fonts.Lay("oO", {100, 50}, 40, false, false);
  EXPECT_EQ(again[0].source.x, first[1].source.x);
  EXPECT_EQ(again[1].source.x, first[0].source.x);
  EXPECT_GE(fonts.Pages().front().dirtyTop, fonts.Pages().front().dirtyBottom)
      << "glyphs already in the page were written again";
  // Bold needs a picture of its own, which leaves the dirty range non-empty again.
  const auto bold = fonts.Lay("O", {0, 0}, 40, true, false);
  EXPECT_NE(bold[0].source.x, first[0].source.x);
  EXPECT_LT(fonts.Pages().front().dirtyTop, fonts.Pages().front().dirtyBottom);
}

TEST(HudFonts, DropsEveryPictureOnceTooManySizesWereDrawn) {
  HudFonts fonts;
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The size grows by 3 on every pass, so each call needs new pictures. With a fixed size the
  // pages would stop growing and the loop would never end.
  float size = 100;
  while (fonts.Pages().size() <= HudFonts::kMaxPages)
    fonts.Lay(alphabet, {0, 0}, size += 3, false, false);
  // The loop stops at one page over the limit, and trimming then drops all the pages, not just the
  // extra one.
  fonts.TrimPages();
  EXPECT_TRUE(fonts.Pages().empty());
  // Drawn again, a glyph is rasterised into a fresh page.
  const auto glyph = fonts.Lay("A", {0, 0}, 20, false, false);
  ASSERT_EQ(fonts.Pages().size(), 1u);
  // Page numbers start from 0 again, so glyphs laid before the trim must not be drawn after it.
  EXPECT_EQ(glyph[0].page, 0);
  EXPECT_LT(fonts.Pages()[0].dirtyTop, fonts.Pages()[0].dirtyBottom);
}

TEST(HudFonts, DrawsEveryScriptTheFacesHoldAndAQuestionMarkForTheRest) {
  HudFonts fonts;
  const Rect question = fonts.Lay("?", {0, 0}, 30, false, false).at(0).source;
  struct Case {
    const char* text;
    bool ownGlyph;
  };
  for (const Case& c :
       {Case{"Ж", true}, Case{"ğ", true}, Case{"Ω", true}, Case{"✓", true}, Case{"中", false}}) {
    SCOPED_TRACE(c.text);
    const Rect drawn = fonts.Lay(c.text, {0, 0}, 30, false, false).at(0).source;
    // Compares the size of the pictures, not their place on the page. The check relies on each
    // supported sample differing in size from the question mark at size 30.
    const bool same = drawn.width == question.width && drawn.height == question.height;
    EXPECT_EQ(same, !c.ownGlyph);
    // Measure has to make the same substitution as Lay, or text with missing glyphs would be
    // measured at a different width than it is drawn.
    EXPECT_EQ(fonts.Measure(c.text, 30, false, false).x == fonts.Measure("?", 30, false, false).x,
              !c.ownGlyph);
  }
}

}  // namespace
}  // namespace engine::testing
