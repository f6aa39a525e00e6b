// ScriptedAdService is the advertising service of tests: the test says what each load and show
// will do, and the service records what the game asked for. Results and events still arrive
// through the callback queue, on a later frame, as a real SDK's would.
//
//   ads.ExpectLoad(ScriptedAdService::Loads("info"));  ads.ExpectLoad(ScriptedAdService::Fails(
//   {3, "no fill"}));  a load with nothing scripted fails with "nothing scripted".
//   ads.FailNextShow({1, "busy"});  ads.CloseShownAd();
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdCallbackQueue.h"
#include "engine/ads/InterstitialAdService.h"

namespace engine {

class ScriptedAdService final : public InterstitialAdService {
 public:
  struct LoadOutcome {
    std::optional<AdError> error;
    std::string responseInfo;
  };
  static LoadOutcome Loads(std::string responseInfo) { return {std::nullopt, responseInfo}; }
  static LoadOutcome Fails(AdError error) { return {std::move(error), {}}; }

  struct LoadRequest {
    std::string adUnitId;
    std::vector<std::string> keywords;
  };

  explicit ScriptedAdService(AdCallbackQueue& queue) : queue_(queue) {}

  // --- scripting
  void ExpectLoad(LoadOutcome outcome) { outcomes_.push_back(std::move(outcome)); }
  void FailNextShow(AdError error) { showFailure_ = std::move(error); }
  // Ends the advert on screen as if the player closed it; false when none shows.
  bool CloseShownAd();

  // --- what the game did
  int InitializeCalls() const { return initializeCalls_; }
  const std::vector<LoadRequest>& Loads() const { return loads_; }
  int ShowCalls() const { return showCalls_; }
  int DestroyCalls() const { return destroyCalls_; }
  bool IsShowing() const { return shown_ != nullptr; }

  // --- the service
  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        AdLoadCallback callback) override;

 private:
  class ScriptedAd;
  AdCallbackQueue& queue_;
  std::deque<LoadOutcome> outcomes_;
  std::optional<AdError> showFailure_;
  std::shared_ptr<ScriptedAd> shown_;
  std::vector<LoadRequest> loads_;
  int initializeCalls_ = 0;
  int showCalls_ = 0;
  int destroyCalls_ = 0;
};

}  // namespace engine
