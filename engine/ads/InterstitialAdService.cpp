/*
 * Places the close control of an advert panel and turns an advert error into text.
 */
#include "engine/ads/InterstitialAdService.h"

#include <algorithm>

namespace engine {

Rect AdvertPanel::CloseControl(Vec2 screen) {
  float side = std::max(32.0f, std::min(screen.x, screen.y) * 0.1f);
  // On 1920 by 1080 the side is 108, the margin 27 and the left edge 1785.
  float margin = side * 0.25f;
  return {screen.x - side - margin, margin, side, side};
}

std::string AdError::ToString() const {
  if (message.empty()) return {};
  return "code " + std::to_string(code) + ": " + message;
}

}  // namespace engine
