/*
 * Ties the engine to drawing: registers the render classes and their animatable properties, reads
 * new settings when a scene loads, and moves the follow cameras before drawing a frame. Attached
 * components sit in typed lists, from which Animate advances particles and trails and Render feeds
 * the GlRenderer. With graphics attached a frame goes scene, HUD, script overlays, advert, then
 * present; without them the overlays still run against a null painter. Installed must come before
 * Render and SceneLoaded, since both use engine_.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/ads/AdSystem.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/OverlayPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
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
namespace {

PropertyValues FromColor(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
// Reads four values, so it belongs only with properties registered with a count of 4.
Color ToColor(const PropertyValues& v) {
  return {v[0], v[1], v[2], v[3]};
}

// T is deduced from the list, so one call expression serves every list in tracked_; assigning
// replaces what the list held, so nothing is entered twice.
template <class T>
void CollectAttached(const Engine& engine, std::vector<T*>& list) {
  list = engine.FindAllComponents<T>(true);
}

void RegisterAnimatedProperties() {
  auto& table = AnimatedProperties::Global();
  // Reading looks at the slot's current material, while writing goes through OwnMaterial, so
  // animating one renderer leaves others that share the material unchanged.
  table.RegisterComponentFloats<MeshRenderer>(
      "MeshRenderer.color", 4,
      [](const MeshRenderer& r) { return FromColor(r.SlotMaterial(0)->color); },
      [](MeshRenderer& r, const PropertyValues& v) { r.OwnMaterial(0).color = ToColor(v); });
  table.RegisterComponentFloats<SpriteRenderer>(
      "SpriteRenderer.color", 4, [](const SpriteRenderer& s) { return FromColor(s.color); },
      [](SpriteRenderer& s, const PropertyValues& v) { s.color = ToColor(v); });
  table.RegisterComponentFloats<Light>(
      "Light.color", 4, [](const Light& l) { return FromColor(l.color); },
      [](Light& l, const PropertyValues& v) { l.color = ToColor(v); });
  table.RegisterComponentFloats<Light>(
      "Light.intensity", 1, [](const Light& l) { return PropertyValues{l.intensity}; },
      [](Light& l, const PropertyValues& v) { l.intensity = v[0]; });
  table.RegisterComponentFloats<Camera>(
      "Camera.fieldOfView", 1, [](const Camera& c) { return PropertyValues{c.fieldOfView}; },
      [](Camera& c, const PropertyValues& v) { c.fieldOfView = v[0]; });
}

}  // namespace

// Defined here, where HudRenderer and GlRenderer are complete types, as deleting the owned objects
// requires.
RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Installed(Engine& engine) {
  engine_ = &engine;
  hud_ = std::make_unique<HudRenderer>(engine.Options().contentRoot);
  // Components attached before the system was installed are tracked from now on.
  std::apply([&engine](auto&... lists) { (CollectAttached(engine, lists), ...); }, tracked_);
}

void RenderSystem::Animate(double seconds) {
  for (ParticleEffect* effect : Tracked<ParticleEffect>())
    effect->Advance(static_cast<float>(seconds));
  for (TrailRenderer* trail : Tracked<TrailRenderer>()) trail->Advance(static_cast<float>(seconds));
}

void RenderSystem::Render() {
  // A copy: following moves nodes, which must not change the list being walked.
  std::vector<FollowCamera*> followers = Tracked<FollowCamera>();
  for (FollowCamera* follower : followers) follower->Follow(engine_->Time().DeltaTime());
  if (!graphics_) {
    NullOverlayPainter painter(screenSize_);
    engine_->DrawOverlays(painter);
    return;
  }
  graphics_->DrawScene({*engine_, settings_, screenSize_, Tracked<MeshRenderer>(),
                        Tracked<SpriteRenderer>(), Tracked<Light>(), Tracked<ParticleEffect>(),
                        Tracked<TrailRenderer>()});
  auto& painter = static_cast<ImGuiPainter&>(graphics_->BeginScreenLayer(screenSize_));
  // From here on, order decides what covers what: script overlays lie over the HUD, and an advert
  // over both.
  if (auto* ui = engine_->FindSystem<UiSystem>()) hud_->Draw(*ui, painter);
  engine_->DrawOverlays(painter);
  if (auto* ads = engine_->FindSystem<AdSystem>())
    if (auto panel = ads->Service().ShownPanel()) hud_->DrawAdvert(*panel, painter);
  graphics_->EndScreenLayer();
  graphics_->Present();
}

void RenderSystem::SceneLoaded() {
  try {
    settings_ = RenderSettings::FromSceneSettings(engine_->ActiveSceneSettings());
  } catch (const FieldError& error) {
    log::Error(std::string("scene settings: ") + error.what());
    // One bad key drops all the settings to their defaults; without this the previous scene's
    // would stay, as the failed assignment changed nothing.
    settings_ = {};
  }
}

void RenderSystem::AttachGraphics(const std::filesystem::path& programCache) {
  graphics_ = std::make_unique<GlRenderer>(programCache);
}

// Render, SaveScreenshot and DrawLoadingScreen test graphics_, so they can still be called
// afterwards.
void RenderSystem::DetachGraphics() {
  graphics_.reset();
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
  if (!graphics_) {
    log::Error("render: no graphics context (no window) to take the screenshot " + file.string());
    return false;
  }
  return graphics_->SaveScreenshot(file);
}

// Presents the frame itself, as it does not go through Render; with no graphics it does nothing.
void RenderSystem::DrawLoadingScreen(float progress) {
  if (!graphics_) return;
  graphics_->DrawLoadingScreen(screenSize_, progress);
  graphics_->Present();
}

RenderSystem& InstallRender(Engine& engine) {
  // A function-local static runs its initialiser once per process, so installing into a second
  // engine does not register the classes again.
  static const bool registered = [] {
    auto& registry = ClassRegistry::Global();
    registry.Register<Camera>("Camera");
    registry.Register<FollowCamera>("FollowCamera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<TrailRenderer>("TrailRenderer");
    RegisterAnimatedProperties();
    return true;
  }();
  (void)registered;
  // Installing twice on one engine returns the system already there, with its settings and tracked
  // lists intact.
  if (auto* installed = engine.FindSystem<RenderSystem>()) return *installed;
  return engine.AddSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
