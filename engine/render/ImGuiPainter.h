// ImGuiPainter draws 2D shapes, pictures and text over the screen, from the top-left corner in
// pixels, into Dear ImGui's foreground draw list of the current frame (GlRenderer renders the
// list). It is the OverlayPainter the scripts' OnDrawOverlay gets and what the HUD is drawn with.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/OverlayPainter.h"

struct ImFont;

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
  void Begin(Vec2 screen) { screen_ = screen; }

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
  ImFont* FontFor(FontChoice font) const;
  GlRenderer& renderer_;
  Vec2 screen_{1280.0f, 720.0f};
};

}  // namespace engine
