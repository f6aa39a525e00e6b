// HudTextMeter measures text exactly as the drawn HUD does, with the same faces, without a window
// or a graphics context (layout checks, tests). It reads the font files and rasterises nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class HudFonts;

class HudTextMeter {
 public:
  HudTextMeter();
  ~HudTextMeter();
  HudTextMeter(const HudTextMeter&) = delete;
  HudTextMeter& operator=(const HudTextMeter&) = delete;

  // Width and height in pixels of the text, as ImGuiPainter::Measure gives it.
  Vec2 Measure(std::string_view text, float size, bool bold, bool italic) const;

 private:
  std::unique_ptr<HudFonts> fonts_;
};

}  // namespace engine
