#include "app/DemoCaption.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/OverlayPainter.h"
#include "engine/locale/LocalizedStrings.h"

namespace app {
namespace {
// The text's height and the band's padding, as fractions of the screen's height.
constexpr float kTextHeight = 0.04f;
constexpr float kPadding = 0.015f;
}  // namespace

std::string DemoCaption::Text() const {
  const auto* strings = FindService<engine::LocalizedStrings>();
  return strings ? strings->Get(kTable, kKey) : std::string("Demo");
}

void DemoCaption::OnDrawOverlay(engine::OverlayPainter& painter) {
  const engine::Vec2 screen = painter.ScreenSize();
  const std::string text = Text();
  // As large as fits: one line across at most nine tenths of the width.
  float size = screen.y * kTextHeight;
  const engine::Vec2 measured = painter.MeasureText(text, size);
  if (measured.x > screen.x * 0.9f) size *= screen.x * 0.9f / measured.x;
  const engine::Vec2 extent = painter.MeasureText(text, size);
  const float padding = screen.y * kPadding;
  const float bandHeight = extent.y + 2.0f * padding;
  painter.FillRect({0.0f, screen.y - bandHeight, screen.x, bandHeight},
                   engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  painter.Text({std::max(0.0f, (screen.x - extent.x) / 2.0f), screen.y - bandHeight + padding},
               text, engine::Color::White(), size);
}

// Nothing of it is authored in a scene: the demo adds it.
void DemoCaption::Describe(engine::ClassBuilder<DemoCaption>&) {}

REGISTER_CLASS(DemoCaption)

}  // namespace app
