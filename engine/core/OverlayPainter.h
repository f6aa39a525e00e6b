// Immediate-mode drawing over the screen for OnDrawOverlay, from the top-left corner in pixels.
// The desktop renderer draws it; headless runs hand a painter that draws nothing.
#pragma once

#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  virtual Vec2 ScreenSize() const = 0;
  virtual void FillRect(const Rect& pixels, const Color& color) = 0;
  virtual void Text(Vec2 topLeft, std::string_view text, const Color& color, float size) = 0;
  // Width and height in pixels of one line of text at a size, so overlays can centre or box it.
  // Painters without a font estimate half the size per letter (UTF-8 continuation bytes do not
  // count), so headless layout still gets plausible figures.
  virtual Vec2 MeasureText(std::string_view text, float size) const {
    int letters = 0;
    for (char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return {0.5f * size * static_cast<float>(letters), size};
  }
};

class NullOverlayPainter final : public OverlayPainter {
 public:
  explicit NullOverlayPainter(Vec2 size = {1280, 720}) : size_(size) {}
  Vec2 ScreenSize() const override { return size_; }
  void FillRect(const Rect&, const Color&) override {}
  void Text(Vec2, std::string_view, const Color&, float) override {}

 private:
  Vec2 size_;
};

}  // namespace engine
