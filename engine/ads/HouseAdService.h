// HouseAdService is the local advertising service: its interstitials are the game's own house
// adverts (AdSettings::houseAds, taken in turn), shown as a full-screen panel the renderer draws
// (ShownPanel), its title in the language set last, with a close control that becomes active
// CloseDelaySeconds of unscaled time after the advert appears. Loading fails, as a network SDK's
// would, while the settings say offline or when there is no house advert. Results and events go
// through the callback queue.
#pragma once

#include <memory>

#include "engine/ads/AdCallbackQueue.h"
#include "engine/ads/AdSettings.h"
#include "engine/ads/InterstitialAdService.h"

namespace engine {

class HouseAdService final : public InterstitialAdService {
 public:
  HouseAdService(AdCallbackQueue& queue, const AdSettings& settings);
  ~HouseAdService() override;

  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        AdLoadCallback callback) override;

  void Advance(float unscaledSeconds) override;
  std::optional<AdvertPanel> ShownPanel() const override;
  bool PressClose() override;
  void SetLanguage(const std::string& locale) override { language_ = locale; }

  static constexpr int kOffline = 2;
  static constexpr int kNoFill = 3;
  static constexpr int kNotReady = 4;

 private:
  class HouseAd;
  AdCallbackQueue& queue_;
  const AdSettings& settings_;
  size_t nextAdvert_ = 0;
  std::string language_ = "en";
  std::shared_ptr<HouseAd> shown_;
  std::shared_ptr<HouseAdService*> self_;
};

}  // namespace engine
