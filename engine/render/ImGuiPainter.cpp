/*
 * Turns rectangles, text, pictures and circles into shapes in ImGui's foreground draw list, where
 * what is added later covers what came before. Begin opens a frame; fills and text then get a
 * glyph page from the renderer's HudFonts and go through PreparePages, which pairs pages with
 * textures of the same index. Texels arrive later: a callback placed in the list ahead of the
 * frame's first page quad uploads the dirty rows when the list is rendered.
 */
#include "engine/render/ImGuiPainter.h"

#include <imgui.h>

#include "engine/render/GlApi.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HudFonts.h"

namespace engine {
namespace {

// ImGui clamps each channel to 0..1 and rounds it to 8 bits: an alpha of 0.5 becomes 128, and one
// of 0.001 becomes 0, which FillRect and StyledText treat as invisible.
ImU32 Pack(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImTextureID AsTextureId(GLuint texture) {
  return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
}

}  // namespace

ImGuiPainter::~ImGuiPainter() {
  if (!pageTextures_.empty())
    glDeleteTextures(static_cast<GLsizei>(pageTextures_.size()), pageTextures_.data());
}

// Call once per frame before drawing: unless uploadQueued_ is cleared, PreparePages queues no
// upload and newly rasterised glyphs stay out of their textures.
void ImGuiPainter::Begin(Vec2 screen) {
  screen_ = screen;
  uploadQueued_ = false;
  renderer_.Fonts().TrimPages();
}

void ImGuiPainter::FillRect(const Rect& pixels, const Color& color) {
  // Fully transparent panels (faded out, kept for later) cost a software rasteriser as much as
  // visible ones.
  if ((Pack(color) & IM_COL32_A_MASK) == 0) return;
  // The page is asked for before PreparePages, so that if one is added here it has its texture by
  // the time pageTextures_ is indexed.
  const int page = renderer_.Fonts().PageForFills();
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  PreparePages(list);
  // Both UV corners are the same point, so the whole rectangle samples one spot of the page.
  const ImVec2 solid(HudGlyphPage::kSolidTexel / HudGlyphPage::kSize,
                     HudGlyphPage::kSolidTexel / HudGlyphPage::kSize);
  list.PushTextureID(AsTextureId(pageTextures_[page]));
  list.PrimReserve(6, 4);
  list.PrimRectUV(ImVec2(pixels.x, pixels.y),
                  ImVec2(pixels.x + pixels.width, pixels.y + pixels.height), solid, solid,
                  Pack(color));
  list.PopTextureID();
}

void ImGuiPainter::Text(Vec2 topLeft, std::string_view text, const Color& color, float size) {
  StyledText(topLeft, text, color, size, {});
}

void ImGuiPainter::StyledText(Vec2 topLeft, std::string_view text, const Color& color, float size,
                              FontChoice font) {
  if (text.empty() || size <= 0.0f || (Pack(color) & IM_COL32_A_MASK) == 0) return;
  const std::vector<HudGlyphQuad> glyphs =
      renderer_.Fonts().Lay(text, topLeft, size, font.bold, font.italic);
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  PreparePages(list);
  const ImU32 packed = Pack(color);
  constexpr float kTexel = 1.0f / HudGlyphPage::kSize;
  // One run of quads per page, each drawn with that page's texture.
  for (size_t first = 0; first < glyphs.size();) {
    // Glyphs keep the order Lay gave them, so pages 0, 0, 1, 0 make three runs, of 2, 1 and 1
    // quads.
    const int page = glyphs[first].page;
    size_t end = first;
    while (end < glyphs.size() && glyphs[end].page == page) ++end;
    const int count = static_cast<int>(end - first);
    list.PushTextureID(AsTextureId(pageTextures_[page]));
    // Each quad takes 6 indices and 4 vertices, and the reservation must match the PrimRectUV
    // calls that follow: 3 glyphs reserve 18 and 12.
    list.PrimReserve(count * 6, count * 4);
    for (; first < end; ++first) {
      const Rect& screen = glyphs[first].screen;
      const Rect& source = glyphs[first].source;
      list.PrimRectUV(
          ImVec2(screen.x, screen.y), ImVec2(screen.x + screen.width, screen.y + screen.height),
          ImVec2(source.x * kTexel, source.y * kTexel),
          ImVec2((source.x + source.width) * kTexel, (source.y + source.height) * kTexel), packed);
    }
    list.PopTextureID();
  }
}

void ImGuiPainter::PreparePages(ImDrawList& list) {
  if (!uploadQueued_) {
    // The list keeps this pointer, so the painter has to outlive the rendering of the frame.
    // Running that late, the callback also covers glyphs rasterised by later calls.
    list.AddCallback(&ImGuiPainter::UploadWhileRendering, this);
    uploadQueued_ = true;
  }
  const size_t pages = renderer_.Fonts().Pages().size();
  if (pageTextures_.size() >= pages) return;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  while (pageTextures_.size() < pages) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, HudGlyphPage::kSize, HudGlyphPage::kSize, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // These textures have no mipmaps, and GL's default minifying filter needs them; without this
    // line they would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pageTextures_.push_back(texture);
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void ImGuiPainter::UploadWhileRendering(const ImDrawList*, const ImDrawCmd* command) {
  // The renderer binds each command's texture as it draws it, so the binding may change here.
  static_cast<ImGuiPainter*>(command->UserCallbackData)->UploadGlyphPages();
}

void ImGuiPainter::UploadGlyphPages() {
  std::vector<HudGlyphPage>& pages = renderer_.Fonts().Pages();
  // A page that has no texture yet keeps its dirty range for a later upload.
  for (size_t i = 0; i < pages.size() && i < pageTextures_.size(); ++i) {
    HudGlyphPage& page = pages[i];
    if (page.dirtyTop >= page.dirtyBottom) continue;
    // The bottom row is exclusive: a dirty range of 10 to 14 uploads 4 rows, 10 through 13.
    const size_t rows = static_cast<size_t>(page.dirtyBottom - page.dirtyTop);
    const uint8_t* coverage =
        &page.coverage[static_cast<size_t>(page.dirtyTop) * HudGlyphPage::kSize];
    uploadRows_.resize(rows * HudGlyphPage::kSize * 4);
    for (size_t texel = 0; texel < rows * HudGlyphPage::kSize; ++texel) {
      uint8_t* rgba = &uploadRows_[texel * 4];
      rgba[0] = rgba[1] = rgba[2] = 255;
      rgba[3] = coverage[texel];
    }
    glBindTexture(GL_TEXTURE_2D, pageTextures_[i]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirtyTop, HudGlyphPage::kSize,
                    static_cast<GLsizei>(rows), GL_RGBA, GL_UNSIGNED_BYTE, uploadRows_.data());
    // An inverted range means nothing is dirty, so the check above skips the page until new rows
    // are marked.
    page.dirtyTop = HudGlyphPage::kSize;
    page.dirtyBottom = 0;
  }
}

Vec2 ImGuiPainter::Measure(std::string_view text, float size, FontChoice font) const {
  return renderer_.Fonts().Measure(text, size, font.bold, font.italic);
}

void ImGuiPainter::Picture(const Rect& pixels, const std::shared_ptr<const Texture>& texture,
                           const Color& color) {
  const ImTextureID id = AsTextureId(renderer_.TextureOf(texture));
  // Texture rows run bottom to top, so the top edge samples v = 1.
  ImGui::GetForegroundDrawList()->AddImage(
      id, ImVec2(pixels.x, pixels.y), ImVec2(pixels.x + pixels.width, pixels.y + pixels.height),
      ImVec2(0, 1), ImVec2(1, 0), Pack(color));
}

void ImGuiPainter::FillCircle(Vec2 centre, float radius, const Color& color) {
  ImGui::GetForegroundDrawList()->AddCircleFilled(ImVec2(centre.x, centre.y), radius, Pack(color),
                                                  32);
}

}  // namespace engine
