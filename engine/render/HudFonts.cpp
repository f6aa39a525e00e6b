/*
 * Turns UTF-8 text into quads that point at glyph pictures packed in coverage pages, and measures
 * text with the same advances. Lay decodes the text, asks GlyphAt for each picture at a baked size
 * and scales it by what is left over; GlyphAt calls Rasterise for a picture not in glyphs_ yet,
 * which packs it into the last page. Quads and cached glyphs name their page by index, so pages_
 * and glyphs_ are dropped together, and quads from Lay are stale once TrimPages has cleared them.
 */
#include "engine/render/HudFonts.h"

// The rasteriser is compiled into this file only, its functions static.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Pictures are never baked larger: bigger text scales these up.
constexpr float kLargestBakedSize = 256.0f;
// Code points whose advances are kept in a flat table (Latin to the arrows and symbols).
constexpr char32_t kTabledCodePoints = 0x3000;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kTabWidth = 4;  // in spaces

// The next code point of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const size_t extra = (lead >> 5) == 0x6    ? 1
                       : (lead >> 4) == 0xE  ? 2
                       : (lead >> 3) == 0x1E ? 3
                                             : 0;
  // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte
  // only; the bytes after it are decoded on their own.
  if (extra == 0 || at + extra > text.size()) return kReplacement;
  // Keeps the lead byte's 5, 4 or 3 payload bits for 1, 2 or 3 further bytes. The bytes E2 82 AC
  // give 0x2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x3F >> extra);
  for (size_t i = 0; i < extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  at += extra;
  return code;
}

}  // namespace

struct HudFonts::Face {
  int index = 0;
  std::vector<unsigned char> data;
  // Points into data, which must stay unchanged for as long as the face is used.
  stbtt_fontinfo info{};
  float unitsTall = 1.0f;  // ascent to descent, in font units: what a size in pixels spans
  float ascent = 0.0f;
  int fallbackGlyph = 0;
  // In font units, so one table serves every size; -1 marks an advance not looked up yet. Advance
  // fills it in although it is const.
  mutable std::vector<float> advances = std::vector<float>(kTabledCodePoints, -1.0f);

  bool Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
      return false;
    int up = 0, down = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &up, &down, &gap);
    // The descent is negative, so subtracting it adds its length: 1900 and -500 give 2400 units,
    // and a size of 24 pixels then scales by 0.01.
    unitsTall = static_cast<float>(up - down);
    ascent = static_cast<float>(up);
    fallbackGlyph = stbtt_FindGlyphIndex(&info, '?');
    return true;
  }
  // The glyph drawn for a code point: its own, or the fallback's when the face lacks it.
  int GlyphOf(char32_t codePoint) const {
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    return glyph ? glyph : fallbackGlyph;
  }
  // Advance in font units; a tab spans four spaces.
  float Advance(char32_t codePoint) const {
    if (codePoint == '\t') return Advance(' ') * kTabWidth;
    if (codePoint < kTabledCodePoints && advances[codePoint] >= 0.0f) return advances[codePoint];
    int advance = 0, bearing = 0;
    // Goes through GlyphOf, so a code point the face lacks advances by the width of the glyph
    // drawn in its place.
    stbtt_GetGlyphHMetrics(&info, GlyphOf(codePoint), &advance, &bearing);
    if (codePoint < kTabledCodePoints) advances[codePoint] = static_cast<float>(advance);
    return static_cast<float>(advance);
  }
};

// Packing starts at x = 5, one clear texel past the 4 x 4 block, and the first shelf is at least 5
// rows tall, so no later shelf touches the block. Its rows start dirty, so that they are uploaded
// even before a glyph is added.
HudGlyphPage::HudGlyphPage() {
  for (int y = 0; y < kSolidBlock; ++y)
    std::fill_n(&coverage[static_cast<size_t>(y) * kSize], kSolidBlock, uint8_t{255});
  dirtyTop = 0;
  dirtyBottom = kSolidBlock;
  shelfX = kSolidBlock + 1;
  shelfHeight = kSolidBlock + 1;
}

HudFonts::HudFonts() {
  const char* files[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                             {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
  for (int bold = 0; bold < 2; ++bold)
    for (int italic = 0; italic < 2; ++italic) {
      const std::string path = std::string(kFontFolder) + files[bold][italic];
      auto face = std::make_unique<Face>();
      // Only faces that were read are kept, so this is the face's place in read_; GlyphAt builds
      // its key from it.
      face->index = static_cast<int>(read_.size());
      if (!face->Read(path)) {
        log::Error("render: cannot read the font " + path);
        continue;
      }
      faces_[bold][italic] = face.get();
      read_.push_back(std::move(face));
    }
  // The regular face may itself be missing, which leaves null here; Measure and Lay check for
  // that.
  for (auto& row : faces_)
    for (const Face*& face : row)
      if (!face) face = faces_[0][0];
}

// Defined here, where Face is complete, as the unique_ptrs in read_ need for deleting it.
HudFonts::~HudFonts() = default;

const HudFonts::Face* HudFonts::FaceFor(bool bold, bool italic) const {
  return faces_[bold][italic];
}

Vec2 HudFonts::Measure(std::string_view text, float size, bool bold, bool italic) const {
  const Face* face = FaceFor(bold, italic);
  const float scale = face ? size / face->unitsTall : 0.0f;
  float widest = 0.0f, line = 0.0f, height = 0.0f;
  for (size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code == '\n') {
      widest = std::max(widest, line);
      height += size;
      line = 0.0f;
    } else if (code != '\r') {
      line += face ? face->Advance(code) * scale : 0.5f * size;
    }
  }
  widest = std::max(widest, line);
  // A break at the end adds no line: at size 16, "ab\n" is 16 tall and "ab\ncd" is 32. Empty text
  // still measures one line.
  if (line > 0.0f || height == 0.0f) height += size;
  return {widest, height};
}

std::vector<HudGlyphQuad> HudFonts::Lay(std::string_view text, Vec2 topLeft, float size, bool bold,
                                        bool italic) {
  std::vector<HudGlyphQuad> quads;
  const Face* face = FaceFor(bold, italic);
  if (!face || size <= 0.0f) return quads;
  const float scale = size / face->unitsTall;
  // A size of 16.3 is baked at 16.5 and stretched by 0.988; 300 is baked at 256 and stretched by
  // 1.17. The lower bound keeps the next division from a zero.
  const float baked = std::clamp(std::round(size * 2.0f) * 0.5f, 0.5f, kLargestBakedSize);
  const float stretch = size / baked;
  float penX = topLeft.x, lineTop = topLeft.y;
  for (size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code == '\n') {
      penX = topLeft.x;
      lineTop += size;
      continue;
    }
    if (code == '\r') continue;
    const Glyph& glyph = GlyphAt(*face, code, baked);
    if (glyph.page >= 0) {
      // Only the picture's place is rounded; penX keeps its fraction, so rounding does not add up
      // along the line.
      const float x = std::round(penX) + static_cast<float>(glyph.left) * stretch;
      const float y =
          std::round(lineTop + face->ascent * scale) + static_cast<float>(glyph.top) * stretch;
      quads.push_back({glyph.page,
                       {x, y, static_cast<float>(glyph.width) * stretch,
                        static_cast<float>(glyph.height) * stretch},
                       {static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                        static_cast<float>(glyph.width), static_cast<float>(glyph.height)}});
    }
    penX += face->Advance(code) * scale;
  }
  return quads;
}

const HudFonts::Glyph& HudFonts::GlyphAt(const Face& face, char32_t codePoint, float bakedSize) {
  // Bits 0 to 23 hold the code point, bits 24 to 39 twice the baked size, and the face index
  // starts at bit 40. Baked sizes are multiples of a half, so doubling loses nothing.
  const uint64_t key = (static_cast<uint64_t>(face.index) << 40) |
                       (static_cast<uint64_t>(bakedSize * 2.0f) << 24) | codePoint;
  auto found = glyphs_.find(key);
  if (found == glyphs_.end())
    found = glyphs_.emplace(key, Rasterise(face, codePoint, bakedSize)).first;
  return found->second;
}

HudFonts::Glyph HudFonts::Rasterise(const Face& face, char32_t codePoint, float bakedSize) {
  Glyph glyph;
  if (codePoint == '\t' || codePoint == ' ') return glyph;
  const int index = face.GlyphOf(codePoint);
  const float scale = bakedSize / face.unitsTall;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face.info, index, scale, scale, &x0, &y0, &x1, &y1);
  glyph.width = x1 - x0;
  glyph.height = y1 - y0;
  glyph.left = x0;
  glyph.top = y0;
  // Each picture keeps a clear texel around it, so that filtering never reads a neighbour.
  const int cellWidth = glyph.width + 2, cellHeight = glyph.height + 2;
  if (glyph.width <= 0 || glyph.height <= 0) return glyph;
  // The first shelf of a page starts at x = 5, which leaves 1024 - 5 = 1019 texels for a cell.
  // This is tested before packing, because a fresh page is used below without another test.
  if (cellWidth > HudGlyphPage::kSize - HudGlyphPage::kSolidBlock - 1 ||
      cellHeight > HudGlyphPage::kSize) {
    log::Error("render: a glyph of " + std::to_string(glyph.width) + " x " +
               std::to_string(glyph.height) + " pixels does not fit a glyph page; not drawn");
    glyph.width = glyph.height = 0;
    return glyph;
  }
  if (pages_.empty()) pages_.emplace_back();
  HudGlyphPage* page = &pages_.back();
  if (page->shelfX + cellWidth > HudGlyphPage::kSize) {
    page->shelfY += page->shelfHeight;
    page->shelfX = page->shelfHeight = 0;
  }
  // Earlier pages are not filled any further. Adding a page may move the others, so the pointer is
  // taken anew.
  if (page->shelfY + cellHeight > HudGlyphPage::kSize) page = &pages_.emplace_back();
  glyph.page = static_cast<int>(pages_.size()) - 1;
  glyph.x = page->shelfX + 1;
  glyph.y = page->shelfY + 1;
  stbtt_MakeGlyphBitmap(&face.info, &page->coverage[glyph.y * HudGlyphPage::kSize + glyph.x],
                        glyph.width, glyph.height, HudGlyphPage::kSize, scale, scale, index);
  page->shelfX += cellWidth;
  page->shelfHeight = std::max(page->shelfHeight, cellHeight);
  // Covers the whole cell and keeps the rows still waiting for upload.
  page->dirtyTop = std::min(page->dirtyTop, page->shelfY);
  page->dirtyBottom = std::max(page->dirtyBottom, page->shelfY + cellHeight);
  return glyph;
}

int HudFonts::PageForFills() {
  if (pages_.empty()) pages_.emplace_back();
  return static_cast<int>(pages_.size()) - 1;
}

void HudFonts::TrimPages() {
  if (pages_.size() <= kMaxPages) return;
  pages_.clear();
  glyphs_.clear();
}

}  // namespace engine
