#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/OverlayPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HudRenderer.h"
#include "engine/render/ImGuiPainter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Installed(Engine& engine) {
  engine_ = &engine;
  hud_ = std::make_unique<HudRenderer>(engine.Options().contentRoot);
}

void RenderSystem::Animate(double seconds) {
  for (ParticleEffect* effect : effects_) effect->Advance(static_cast<float>(seconds));
  for (TrailRenderer* trail : trails_) trail->Advance(static_cast<float>(seconds));
}

void RenderSystem::Render() {
  if (!graphics_) {
    NullOverlayPainter painter(screenSize_);
    engine_->DrawOverlays(painter);
    return;
  }
  graphics_->DrawScene({*engine_, settings_, screenSize_, effects_, trails_});
  auto& painter = static_cast<ImGuiPainter&>(graphics_->BeginScreenLayer(screenSize_));
  if (auto* ui = engine_->FindSystem<UiSystem>()) hud_->Draw(*ui, painter);
  engine_->DrawOverlays(painter);
  graphics_->EndScreenLayer();
  graphics_->Present();
}

void RenderSystem::SceneLoaded() {
  try {
    settings_ = RenderSettings::FromSceneSettings(engine_->ActiveSceneSettings());
  } catch (const FieldError& error) {
    log::Error(std::string("scene settings: ") + error.what());
    settings_ = {};
  }
}

void RenderSystem::AttachGraphics() {
  graphics_ = std::make_unique<GlRenderer>();
}

void RenderSystem::DetachGraphics() {
  graphics_.reset();
}

void RenderSystem::DrawLoadingScreen(float progress) {
  if (!graphics_) return;
  graphics_->DrawLoadingScreen(screenSize_, progress);
  graphics_->Present();
}

void RenderSystem::Track(ParticleEffect& effect) {
  effects_.push_back(&effect);
}
void RenderSystem::Untrack(ParticleEffect& effect) {
  std::erase(effects_, &effect);
}
void RenderSystem::Track(TrailRenderer& trail) {
  trails_.push_back(&trail);
}
void RenderSystem::Untrack(TrailRenderer& trail) {
  std::erase(trails_, &trail);
}

RenderSystem& InstallRender(Engine& engine) {
  static const bool registered = [] {
    auto& registry = ClassRegistry::Global();
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<TrailRenderer>("TrailRenderer");
    return true;
  }();
  (void)registered;
  if (auto* installed = engine.FindSystem<RenderSystem>()) return *installed;
  return engine.AddSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
