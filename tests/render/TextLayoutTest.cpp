// Wrapping and alignment of HUD text, with a measure of 10 pixels per character.
#include <gtest/gtest.h>

#include "engine/render/HudRenderer.h"

namespace engine::testing {
namespace {

// The style is ignored, so a character is 10 pixels wide at any font size and the expected x
// offsets can be worked out by hand.
float TenPerCharacter(const std::string& text, const TextStyle&) {
  return 10.0f * text.size();
}

std::vector<TextRun> Plain(const std::string& text, float size = 20) {
  TextStyle style;
  style.size = size;
  return {{text, style}};
}

std::vector<std::pair<std::string, Vec2>> Pieces(const std::vector<PlacedText>& placed) {
  std::vector<std::pair<std::string, Vec2>> out;
  for (const auto& piece : placed) out.emplace_back(piece.text, piece.offset);
  return out;
}

TEST(TextLayout, WrapsAtSpacesInsideTheBox) {
  auto placed = HudRenderer::LayOut(Plain("aaa bbb ccc"), {75, 100}, TextAlignment::UpperLeft,
                                    TenPerCharacter);
  using P = std::vector<std::pair<std::string, Vec2>>;
  // "aaa bbb" is 70 pixels wide and fits into 75, while adding " ccc" would make 110. The x of 40
  // is three letters plus the space, and a line of size 20 is 23 high.
  EXPECT_EQ(Pieces(placed), (P{{"aaa", {0, 0}}, {"bbb", {40, 0}}, {"ccc", {0, 23}}}));
}

TEST(TextLayout, LongWordStaysWholeAndNewlineBreaks) {
  auto placed = HudRenderer::LayOut(Plain("abcdefghij\nxy"), {50, 100}, TextAlignment::UpperLeft,
                                    TenPerCharacter);
  // The word needs 100 pixels in a box of 50, yet it is not split, so the newline gives the second
  // piece.
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].text, "abcdefghij");
  EXPECT_EQ(placed[1].offset, Vec2(0, 23));
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
  struct Case {
    TextAlignment alignment;
    Vec2 offset;
  };
  // "abc" measures 30 by 23. Centred that gives (100 - 30) / 2 = 35 and (100 - 23) / 2 = 38.5, and
  // at the lower right 100 - 30 = 70 and 100 - 23 = 77.
  for (const Case& c :
       {Case{TextAlignment::UpperLeft, {0, 0}}, Case{TextAlignment::MiddleCenter, {35, 38.5f}},
        Case{TextAlignment::LowerRight, {70, 77}}}) {
    auto placed = HudRenderer::LayOut(Plain("abc"), {100, 100}, c.alignment, TenPerCharacter);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(placed[0].offset.y, c.offset.y, 1e-3f);
  }
}

TEST(TextLayout, StyledRunsFlowOnOneLineKeepingTheirStyle) {
  TextStyle bold;
  bold.bold = true;
  bold.size = 20;
  TextStyle small;
  small.size = 10;
  auto placed = HudRenderer::LayOut({{"big ", bold}, {"small", small}}, {200, 100},
                                    TextAlignment::UpperLeft, TenPerCharacter);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_TRUE(placed[0].style.bold);
  // The trailing space of "big " counts, so the second run starts after four characters.
  EXPECT_EQ(placed[1].offset.x, 40);
  EXPECT_GT(placed[1].offset.y, placed[0].offset.y);  // smaller text sits on the same baseline
}

}  // namespace
}  // namespace engine::testing
