#include "engine/ads/AdSystem.h"

#include "engine/ads/HouseAdService.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// service_ is declared after queue_ and settings_, so it is built once they exist and destroyed
// before them; HouseAdService keeps references to both.
AdSystem::AdSystem(AdSettings settings)
    : settings_(std::move(settings)),
      service_(std::make_unique<HouseAdService>(queue_, settings_)) {}

void AdSystem::Installed(Engine& engine) {
  engine_ = &engine;
  if (auto* ui = engine.FindSystem<UiSystem>())
    ui->SetPointerInterceptor([this, ui](const PointerEvent& event) {
      if (!service_->ShownPanel()) return false;
      if (event.phase == PointerPhase::Up && OnCloseControl(event.position, ui->ScreenSize()))
        service_->PressClose();
      return true;
    });
}

void AdSystem::BeginFrame() {
  if (!engine_) return;
  service_->Advance(engine_->Time().UnscaledDeltaTime());
  // The panel speaks the language the HUD's texts are shown in.
  if (auto* ui = engine_->FindSystem<UiSystem>())
    if (const LocalizedStrings* strings = ui->Strings())
      if (const Locale* locale = strings->SelectedLocale()) service_->SetLanguage(locale->code);
  if (BackPressed()) service_->PressClose();
  // A frame that began covered belongs to the advert, the press that closes it included.
  if (engine_->Time().Held())
    if (auto* input = engine_->FindSystem<InputSystem>()) input->State().DiscardFrame();
  queue_.RunPending();
}

bool AdSystem::OnCloseControl(Vec2 pointer, Vec2 screen) {
  // Pointer events count from the bottom-left corner, the panel from the top-left.
  return AdvertPanel::CloseControl(screen).Contains({pointer.x, screen.y - pointer.y});
}

bool AdSystem::BackPressed() const {
  auto* input = engine_->FindSystem<InputSystem>();
  if (!input || !service_->ShownPanel()) return false;
  const InputState& state = input->State();
  return state.GetKeyDown(Key::Escape) || state.GetGamepadButtonDown(GamepadButton::East);
}

}  // namespace engine
