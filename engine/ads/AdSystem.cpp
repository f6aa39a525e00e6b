#include "engine/ads/AdSystem.h"

#include "engine/ads/HouseAdService.h"
#include "engine/core/Engine.h"

namespace engine {

AdSystem::AdSystem(AdSettings settings)
    : settings_(std::move(settings)),
      service_(std::make_unique<HouseAdService>(queue_, settings_)) {}

void AdSystem::BeginFrame() {
  if (engine_) service_->Advance(engine_->Time().UnscaledDeltaTime());
  queue_.RunPending();
}

}  // namespace engine
