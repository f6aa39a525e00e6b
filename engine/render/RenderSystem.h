// RenderSystem is the rendering part of the frame. Its Animate step moves particles and trails
// on scene time; its Render step first moves the follow cameras (after every script's late tick),
// then draws every live camera's view, the HUD, the scripts' OnDrawOverlay drawing and, over all
// of it, the advert panel the ads system shows, when a graphics context is attached (the desktop
// platform attaches one); the HUD is the UiSystem's draw list when the HUD module is installed.
// Without one (headless runs) it still moves the follow cameras and calls the overlays with a
// painter that draws nothing, so scripts run the same way.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Types.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Engine;
class FollowCamera;
class GlRenderer;
class HudRenderer;
class Light;
class MeshRenderer;
class OverlayPainter;
class ParticleEffect;
class SpriteRenderer;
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

  // Call with an OpenGL 3.3 core context current; drawing starts with the next frame. Compiled
  // programs are kept in programCache for the next run, when given.
  void AttachGraphics(const std::filesystem::path& programCache = {});
  void DetachGraphics();
  GlRenderer* Graphics() const { return graphics_.get(); }
  // Writes the last drawn frame as a PNG; false, with a logged error naming the file, without a
  // graphics context or when the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file) const;

  // Draws a full-screen loading view with a bar filled to progress (0..1) into the back buffer;
  // the platform presents it. Nothing happens without graphics.
  void DrawLoadingScreen(float progress);

  // The render components attached to nodes (see RenderComponent), in the order they came.
  template <class T>
  const std::vector<T*>& Tracked() const {
    return std::get<std::vector<T*>>(tracked_);
  }
  template <class T>
  void Track(T& component) {
    std::get<std::vector<T*>>(tracked_).push_back(&component);
  }
  template <class T>
  void Untrack(T& component) {
    std::erase(std::get<std::vector<T*>>(tracked_), &component);
  }

 private:
  Engine* engine_ = nullptr;
  RenderSettings settings_;
  Vec2 screenSize_{1280.0f, 720.0f};
  std::unique_ptr<GlRenderer> graphics_;
  std::unique_ptr<HudRenderer> hud_;
  std::tuple<std::vector<MeshRenderer*>, std::vector<SpriteRenderer*>, std::vector<Light*>,
             std::vector<ParticleEffect*>, std::vector<TrailRenderer*>, std::vector<FollowCamera*>>
      tracked_;
};

// Registers the render components (Camera, FollowCamera, MeshRenderer, Light, SpriteRenderer,
// ParticleEffect, TrailRenderer) and what animation clips can drive on them, and installs the
// system; returns the one installed before when called again. Clip properties (channels r g b a):
//   "MeshRenderer.color"   slot 0's material colour, alpha in .a (writing gives the renderer its
//                          own copy of the material, as OwnMaterial does)
//   "SpriteRenderer.color", "Light.color", "Light.intensity", "Camera.fieldOfView"
RenderSystem& InstallRender(Engine& engine);

}  // namespace engine
