/*
 * Lays out the advert panel from the screen size alone and formats advert errors as text.
 */
#include "engine/ads/InterstitialAdService.h"

#include <algorithm>

namespace engine {

Rect AdvertPanel::CloseControl(Vec2 screen) {
  float side = std::max(32.0f, std::min(screen.x, screen.y) * 0.1f);
  float margin = side * 0.25f;
  return {screen.x - side - margin, margin, side, side};
}

Rect AdvertPanel::TitleBox(Vec2 screen) {
  const Rect close = CloseControl(screen);
  // On 1280 x 720 the control's side is 72 and its margin 18, so the inset is 108 and the title
  // box 1064 wide.
  const float inset = screen.x - close.x + close.y;  // the control, and its margin again
  return {inset, screen.y * 0.06f, std::max(0.0f, screen.x - 2.0f * inset), screen.y};
}

float AdvertPanel::TitleSize(Vec2 screen) {
  return std::max(16.0f, screen.y * 0.07f);
}

std::string AdError::ToString() const {
  if (message.empty()) return {};
  return "code " + std::to_string(code) + ": " + message;
}

}  // namespace engine
