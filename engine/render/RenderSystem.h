// RenderSystem is the rendering part of the frame. Its Animate step moves particles and trails
// on scene time; its Render step draws every live camera's view, then the HUD and the scripts'
// OnDrawOverlay drawing, when a graphics context is attached (the desktop platform attaches
// one); the HUD is the UiSystem's draw list when the HUD module is installed. Without one (headless
// runs) it still calls the overlays with a painter that draws nothing, so scripts run the same way.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Types.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Engine;
class GlRenderer;
class HudRenderer;
class OverlayPainter;
class ParticleEffect;
class TrailRenderer;

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  int Order() const override { return 100; }

  void Installed(Engine& engine) override;
  void Animate(double seconds) override;
  void Render() override;
  void SceneLoaded() override;

  RenderSettings& Settings() { return settings_; }
  // Pixels of the drawable area; what overlays and HUD lay out in.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  // Call with an OpenGL 3.3 core context current; drawing starts with the next frame.
  void AttachGraphics();
  void DetachGraphics();
  GlRenderer* Graphics() const { return graphics_.get(); }

  // Draws a full-screen loading view with a bar filled to progress (0..1) into the back buffer;
  // the platform presents it. Nothing happens without graphics.
  void DrawLoadingScreen(float progress);

  void Track(ParticleEffect& effect);
  void Untrack(ParticleEffect& effect);
  void Track(TrailRenderer& trail);
  void Untrack(TrailRenderer& trail);
  const std::vector<ParticleEffect*>& Effects() const { return effects_; }
  const std::vector<TrailRenderer*>& Trails() const { return trails_; }

 private:
  Engine* engine_ = nullptr;
  RenderSettings settings_;
  Vec2 screenSize_{1280.0f, 720.0f};
  std::unique_ptr<GlRenderer> graphics_;
  std::unique_ptr<HudRenderer> hud_;
  std::vector<ParticleEffect*> effects_;
  std::vector<TrailRenderer*> trails_;
};

// Registers the render components (Camera, MeshRenderer, Light, SpriteRenderer, ParticleEffect,
// TrailRenderer) and installs the system; returns the one installed before when called again.
RenderSystem& InstallRender(Engine& engine);

}  // namespace engine
