// ImGuiPainter draws 2D shapes, pictures and text over the screen, from the top-left corner in
// pixels, into Dear ImGui's foreground draw list of the current frame (GlRenderer renders the
// list). It is the OverlayPainter the scripts' OnDrawOverlay gets and what the HUD is drawn with.
// Text is drawn from HudFonts' glyph pictures, baked at the size drawn; the painter keeps a
// texture per page of them and, once a frame as the draw list is rendered, uploads the rows that
// new glyphs were written to. Create and destroy it with the renderer's context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/OverlayPainter.h"

struct ImDrawCmd;
struct ImDrawList;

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
  // A texture for each glyph page that has none yet (its texels come with the upload), and the
  // upload queued in this frame's draw list.
  void PreparePages(ImDrawList& list);
  // Copies the rows of the glyph pages written since the last upload to their textures.
  void UploadGlyphPages();
  // Run by the draw list before the frame's first text, when its new glyphs are all rasterised.
  static void UploadWhileRendering(const ImDrawList* list, const ImDrawCmd* command);

  GlRenderer& renderer_;
  Vec2 screen_{1280.0f, 720.0f};
  bool uploadQueued_ = false;  // this frame's draw list uploads the pages
  std::vector<unsigned> pageTextures_;
  std::vector<uint8_t> uploadRows_;  // white texels with the glyphs' coverage as alpha
};

}  // namespace engine
