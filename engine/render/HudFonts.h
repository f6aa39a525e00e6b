// HudFonts loads the four DejaVu Sans faces (regular, bold, italic, bold italic) that HUD text is
// drawn with into a Dear ImGui font atlas, covering Latin with its extensions (Turkish ğ ı ş İ),
// Cyrillic, general punctuation and the arrows, shapes and ticks that labels use as icons.
//
// The renderer adds them to its own ImGui context's atlas; HudTextMeter builds a private atlas
// with the same faces and measures text exactly as the drawn HUD does, without a window or a
// graphics context (layout checks, tests). A face that cannot be read is logged and replaced by
// the regular one (or ImGui's built-in font when even that is missing).
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Types.h"

struct ImFont;
struct ImFontAtlas;

namespace engine {

class HudFonts {
 public:
  // The size in pixels the glyphs are rasterised at; text of any size is scaled from it.
  static constexpr float kBakedSize = 32.0f;

  explicit HudFonts(ImFontAtlas& atlas);
  ImFont* Face(bool bold, bool italic) const { return faces_[bold][italic]; }

 private:
  ImFont* faces_[2][2] = {};  // [bold][italic]
};

class HudTextMeter {
 public:
  HudTextMeter();
  ~HudTextMeter();
  HudTextMeter(const HudTextMeter&) = delete;
  HudTextMeter& operator=(const HudTextMeter&) = delete;

  // Width and height in pixels of one line of text, as ImGuiPainter::Measure gives it.
  Vec2 Measure(std::string_view text, float size, bool bold, bool italic) const;

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  std::unique_ptr<HudFonts> fonts_;
};

}  // namespace engine
