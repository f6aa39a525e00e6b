/*
 * Forwards each measurement to a HudFonts the meter creates and owns, so callers need no painter
 * or renderer.
 */
#include "engine/render/HudTextMeter.h"

#include "engine/render/HudFonts.h"

namespace engine {

HudTextMeter::HudTextMeter() : fonts_(std::make_unique<HudFonts>()) {}

HudTextMeter::~HudTextMeter() = default;

Vec2 HudTextMeter::Measure(std::string_view text, float size, bool bold, bool italic) const {
  return fonts_->Measure(text, size, bold, italic);
}

}  // namespace engine
