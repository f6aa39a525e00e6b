#include "engine/ads/InterstitialAdService.h"

namespace engine {

std::string AdError::ToString() const {
  if (message.empty()) return {};
  return "code " + std::to_string(code) + ": " + message;
}

}  // namespace engine
