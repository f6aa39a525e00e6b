// AdSystem holds the game's advertising service and settings and delivers the service's
// callbacks on the main thread: in its BeginFrame it advances the service by the frame's unscaled
// time (adverts count their close delay while the game is paused), hands it the locale the HUD's
// strings show (house adverts are written in it) and then runs the callbacks queued since the
// last frame. Scripts reach it with engine.System<AdSystem>().
//
// The installed service is the house one (HouseAdService); a test or a platform build replaces
// it with SetService. A service built on the queue must not outlive the system.
//
// While the service shows a panel the game draws, the panel covers the game, which waits as it
// would behind an advert of its own screen: its scaled time stands still (HoldsTheGame), the
// frame's keys, buttons, motion and touches are dropped before any script or binding reads them,
// and, when the HUD system is installed before this one, pointer events reach no widget. A finger
// lifting on the close control (AdvertPanel::CloseControl), the Escape key or the pad's east
// button presses it; it does nothing until the control is active.
#pragma once

#include <memory>

#include "engine/ads/AdCallbackQueue.h"
#include "engine/ads/AdSettings.h"
#include "engine/ads/InterstitialAdService.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class AdSystem final : public EngineSystem {
 public:
  explicit AdSystem(AdSettings settings);

  // Before the input system's frame, so that the input of a covered frame reaches no binding.
  int Order() const override { return -200; }
  void Installed(Engine& engine) override;
  bool HoldsTheGame() const override { return service_->ShownPanel().has_value(); }
  void BeginFrame() override;

  InterstitialAdService& Service() { return *service_; }
  void SetService(std::unique_ptr<InterstitialAdService> service) { service_ = std::move(service); }
  AdCallbackQueue& Queue() { return queue_; }

  const AdSettings& Settings() const { return settings_; }
  AdSettings& MutableSettings() { return settings_; }

 private:
  static bool OnCloseControl(Vec2 pointer, Vec2 screen);
  bool BackPressed() const;

  Engine* engine_ = nullptr;
  AdSettings settings_;
  AdCallbackQueue queue_;
  std::unique_ptr<InterstitialAdService> service_;
};

}  // namespace engine
