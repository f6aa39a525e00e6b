// ImGuiPainter draws 2D shapes, pictures and text over the screen, from the top-left corner in
// pixels, into Dear ImGui's foreground draw list of the current frame (GlRenderer renders the
// list). It is the OverlayPainter the scripts' OnDrawOverlay gets and what the HUD is drawn with.
// Text is drawn from HudFonts' glyph pictures, baked at the size drawn; the painter keeps a
// texture per page of them and uploads the rows that new glyphs were written to. Create and
// destroy it with the renderer's context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/OverlayPainter.h"

namespace engine {

class GlRenderer;
class Texture;

struct FontChoice {
  bool bold = false;
  bool italic = false;
};

class ImGuiPainter final : public OverlayPainter {
 public:
  explicit ImGuiPainter(GlRenderer& renderer) : renderer_(renderer) {}
  ~ImGuiPainter() override;
  ImGuiPainter(const ImGuiPainter&) = delete;
  ImGuiPainter& operator=(const ImGuiPainter&) = delete;
  void Begin(Vec2 screen);

  Vec2 ScreenSize() const override { return screen_; }
  void FillRect(const Rect& pixels, const Color& color) override;
  void Text(Vec2 topLeft, std::string_view text, const Color& color, float size) override;
  // Measured with the regular font.
  Vec2 MeasureText(std::string_view text, float size) const override {
    return Measure(text, size, {});
  }

  // A texture stretched over the rectangle, tinted by the colour.
  void Picture(const Rect& pixels, const std::shared_ptr<const Texture>& texture,
               const Color& color);
  void StyledText(Vec2 topLeft, std::string_view text, const Color& color, float size,
                  FontChoice font);
  // Width and height in pixels of one line of text.
  Vec2 Measure(std::string_view text, float size, FontChoice font) const;
  void FillCircle(Vec2 centre, float radius, const Color& color);

 private:
  // The texture of each glyph page, made and brought up to date with the pages.
  void UploadGlyphPages();
  GlRenderer& renderer_;
  Vec2 screen_{1280.0f, 720.0f};
  std::vector<unsigned> pageTextures_;
  std::vector<uint8_t> uploadRows_;  // white texels with the glyphs' coverage as alpha
};

}  // namespace engine
