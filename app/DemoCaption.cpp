#include "app/DemoCaption.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/OverlayPainter.h"
#include "engine/locale/LocalizedStrings.h"

namespace app {
namespace {
// The text's height and the tab's padding, as fractions of the screen's height: small enough to
// sit above the HUD's top row (objectives, side missions) and clear of the bubbles and subtitles
// along the bottom.
constexpr float kTextHeight = 0.025f;
constexpr float kPadding = 0.004f;
}  // namespace

std::string DemoCaption::Text() const {
  const auto* strings = FindService<engine::LocalizedStrings>();
  return strings ? strings->Get(kTable, kKey) : std::string("Demo");
}

void DemoCaption::OnDrawOverlay(engine::OverlayPainter& painter) {
  const engine::Vec2 screen = painter.ScreenSize();
  const std::string text = Text();
  // One line across at most nine tenths of the width, in a tab hanging from the top edge.
  float size = screen.y * kTextHeight;
  const engine::Vec2 measured = painter.MeasureText(text, size);
  if (measured.x > screen.x * 0.9f) size *= screen.x * 0.9f / measured.x;
  const engine::Vec2 extent = painter.MeasureText(text, size);
  const float padding = screen.y * kPadding;
  const engine::Rect tab{(screen.x - extent.x) / 2.0f - 4.0f * padding, 0.0f,
                         extent.x + 8.0f * padding, extent.y + 2.0f * padding};
  painter.FillRect(tab, engine::Color{0.0f, 0.0f, 0.0f, 0.85f});
  painter.Text({tab.x + 4.0f * padding, padding}, text, engine::Color::White(), size);
}

// Nothing of it is authored in a scene: the demo adds it.
void DemoCaption::Describe(engine::ClassBuilder<DemoCaption>&) {}

REGISTER_CLASS(DemoCaption)

}  // namespace app
