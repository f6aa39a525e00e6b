#include "engine/render/HudFonts.h"

#include <imgui.h>

#include <cfloat>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// Latin with its extensions, combining marks, general punctuation, currency, letter-like
// symbols and arrows, geometric shapes, miscellaneous symbols and dingbats (→ ▶ ✓).
constexpr ImWchar kRanges[] = {0x0020, 0x024F, 0x0300, 0x036F, 0x0400, 0x052F, 0x2000,
                               0x206F, 0x20A0, 0x20CF, 0x2100, 0x21FF, 0x25A0, 0x25FF,
                               0x2600, 0x26FF, 0x2700, 0x27BF, 0};

}  // namespace

HudFonts::HudFonts(ImFontAtlas& atlas) {
  const char* files[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                             {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
  for (int bold = 0; bold < 2; ++bold)
    for (int italic = 0; italic < 2; ++italic) {
      const std::string path = std::string(kFontFolder) + files[bold][italic];
      faces_[bold][italic] = atlas.AddFontFromFileTTF(path.c_str(), kBakedSize, nullptr, kRanges);
      if (!faces_[bold][italic]) log::Error("render: cannot read the font " + path);
    }
  for (auto& row : faces_)
    for (ImFont*& face : row)
      if (!face) face = faces_[0][0] ? faces_[0][0] : atlas.AddFontDefault();
}

HudTextMeter::HudTextMeter() : atlas_(std::make_unique<ImFontAtlas>()) {
  fonts_ = std::make_unique<HudFonts>(*atlas_);
  atlas_->Build();
}

HudTextMeter::~HudTextMeter() = default;

Vec2 HudTextMeter::Measure(std::string_view text, float size, bool bold, bool italic) const {
  if (text.empty()) return {0.0f, size};
  const ImVec2 measured =
      fonts_->Face(bold, italic)
          ->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  return {measured.x, measured.y};
}

}  // namespace engine
