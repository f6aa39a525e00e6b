/*
 * Turns rectangles, circles, pictures and text into commands on ImGui's foreground draw list,
 * where later calls cover earlier ones. Text goes through StyledText with the regular font, and
 * Measure uses the same font lookup, so measured sizes match what is drawn. Calls belong between
 * ImGui's NewFrame and Render, because the list is rebuilt for each frame.
 */
#include "engine/render/ImGuiPainter.h"

#include <imgui.h>

#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

ImU32 Pack(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace

ImFont* ImGuiPainter::FontFor(FontChoice font) const {
  return renderer_.Font(font.bold, font.italic);
}

void ImGuiPainter::FillRect(const Rect& pixels, const Color& color) {
  ImGui::GetForegroundDrawList()->AddRectFilled(
      ImVec2(pixels.x, pixels.y), ImVec2(pixels.x + pixels.width, pixels.y + pixels.height),
      Pack(color));
}

void ImGuiPainter::Text(Vec2 topLeft, std::string_view text, const Color& color, float size) {
  StyledText(topLeft, text, color, size, {});
}

void ImGuiPainter::StyledText(Vec2 topLeft, std::string_view text, const Color& color, float size,
                              FontChoice font) {
  // ImGui takes a size of 0 as the default font size, so without this test such text would appear
  // instead of vanishing.
  if (text.empty() || size <= 0.0f) return;
  ImGui::GetForegroundDrawList()->AddText(FontFor(font), size, ImVec2(topLeft.x, topLeft.y),
                                          Pack(color), text.data(), text.data() + text.size());
}

Vec2 ImGuiPainter::Measure(std::string_view text, float size, FontChoice font) const {
  // ImGui reads a null end as "up to the terminating zero", which a string_view need not have.
  if (text.empty()) return {0.0f, size};
  // FLT_MAX sets no width limit and a wrap width of 0 turns wrapping off, so only line breaks in
  // the text split it.
  ImVec2 measured =
      FontFor(font)->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  return {measured.x, measured.y};
}

void ImGuiPainter::Picture(const Rect& pixels, const std::shared_ptr<const Texture>& texture,
                           const Color& color) {
  auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(renderer_.TextureOf(texture)));
  // Texture rows run bottom to top, so the top edge samples v = 1.
  ImGui::GetForegroundDrawList()->AddImage(
      id, ImVec2(pixels.x, pixels.y), ImVec2(pixels.x + pixels.width, pixels.y + pixels.height),
      ImVec2(0, 1), ImVec2(1, 0), Pack(color));
}

void ImGuiPainter::FillCircle(Vec2 centre, float radius, const Color& color) {
  // The circle has 32 segments at every radius; 0 would let ImGui choose.
  ImGui::GetForegroundDrawList()->AddCircleFilled(ImVec2(centre.x, centre.y), radius, Pack(color),
                                                  32);
}

}  // namespace engine
