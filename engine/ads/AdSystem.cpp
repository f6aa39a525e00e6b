#include "engine/ads/AdSystem.h"

#include "engine/ads/HouseAdService.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

AdSystem::AdSystem(AdSettings settings)
    : settings_(std::move(settings)),
      service_(std::make_unique<HouseAdService>(queue_, settings_)) {}

void AdSystem::Installed(Engine& engine) {
  engine_ = &engine;
  if (auto* ui = engine.FindSystem<UiSystem>())
    ui->SetPointerInterceptor([this](const PointerEvent& event) {
      if (!service_->ShownPanel()) return false;
      if (event.phase == PointerPhase::Up) service_->PressClose();
      return true;
    });
}

void AdSystem::BeginFrame() {
  if (engine_) service_->Advance(engine_->Time().UnscaledDeltaTime());
  queue_.RunPending();
}

}  // namespace engine
