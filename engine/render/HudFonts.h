// HudFonts holds the four DejaVu Sans faces (regular, bold, italic, bold italic) that HUD text is
// drawn with. It measures text with the faces' advances, and rasterises each glyph the first
// time it is drawn at a size, at that size, into pages of coverage that the painter uploads as
// textures: a title of 120 pixels is as crisp as a label of 16, and start-up only reads the font
// files. Sizes are baked to the half pixel and a picture is scaled by what is left over. Every
// code point the faces hold can be drawn, in any script; one they lack is drawn as '?'.
//
// A face that cannot be read is logged and replaced by the regular one; without any face, text
// is measured at half its size per letter and not drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

// Coverage of rasterised glyphs, one byte a texel, row 0 at the top, packed on shelves. A solid
// block in the corner lets filled shapes be drawn with the same texture as the text, so that a
// HUD of labels and plain panels is drawn in one batch.
struct HudGlyphPage {
  static constexpr int kSize = 1024;
  static constexpr int kSolidBlock = 4;       // texels a side, at the top-left corner
  static constexpr float kSolidTexel = 2.0f;  // where to sample it: fully covered all round
  HudGlyphPage();
  std::vector<uint8_t> coverage = std::vector<uint8_t>(kSize * kSize, 0);
  // The rows written since the painter last uploaded the page: [dirtyTop, dirtyBottom).
  int dirtyTop = kSize, dirtyBottom = 0;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;  // where the next picture goes
};

// A glyph of laid-out text: where its picture goes on the screen and where it is in its page.
struct HudGlyphQuad {
  int page = 0;
  Rect screen;  // pixels from the top-left corner
  Rect source;  // texels of the page
};

class HudFonts {
 public:
  // Pages kept before every picture is dropped and rasterised again as it is next drawn.
  static constexpr size_t kMaxPages = 4;

  HudFonts();
  ~HudFonts();
  HudFonts(const HudFonts&) = delete;
  HudFonts& operator=(const HudFonts&) = delete;

  // Width and height in pixels of the text: its widest line, and one size per line ('\n' breaks).
  Vec2 Measure(std::string_view text, float size, bool bold, bool italic) const;
  // The glyph pictures of the text drawn from its top-left corner, the lines a size apart,
  // rasterising those not in a page yet. Each picture sits on whole pixels.
  std::vector<HudGlyphQuad> Lay(std::string_view text, Vec2 topLeft, float size, bool bold,
                                bool italic);

  std::vector<HudGlyphPage>& Pages() { return pages_; }
  // The page that filled shapes are drawn with: the one new glyphs go to (made if none is).
  int PageForFills();
  // Between frames: once the pages have grown past kMaxPages (text of many sizes, a size that
  // animates), forgets every picture so that the pages fill again with what is drawn now.
  void TrimPages();

 private:
  struct Face;
  struct Glyph {
    int page = -1;  // -1: nothing to draw
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;  // the picture's corner from the pen on the baseline
  };
  const Face* FaceFor(bool bold, bool italic) const;
  const Glyph& GlyphAt(const Face& face, char32_t codePoint, float bakedSize);
  Glyph Rasterise(const Face& face, char32_t codePoint, float bakedSize);

  std::vector<std::unique_ptr<Face>> read_;
  const Face* faces_[2][2] = {};  // [bold][italic]; null when not even the regular one was read
  std::vector<HudGlyphPage> pages_;
  std::unordered_map<uint64_t, Glyph> glyphs_;  // by face, baked size and code point
};

}  // namespace engine
