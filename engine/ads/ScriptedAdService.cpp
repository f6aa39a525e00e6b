/*
 * Plays back load and show outcomes set in advance and records the calls made on it. Each load
 * takes the next entry of outcomes_; a successful one yields a ScriptedAd, which writes its show
 * and destroy counts back into the service. Showing stores the advert in shown_, and CloseShownAd
 * queues its closed event and lets go of it.
 */
#include "engine/ads/ScriptedAdService.h"

namespace engine {

// Holds a plain reference to the service, so the service must still exist whenever Show, Destroy
// or Close is called.
class ScriptedAdService::ScriptedAd final : public InterstitialAd,
                                            public std::enable_shared_from_this<ScriptedAd> {
 public:
  ScriptedAd(ScriptedAdService& service, std::string info)
      : service_(service), info_(std::move(info)) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show() override {
    ++service_.showCalls_;
    auto self = shared_from_this();
    std::optional<AdError> failure = service_.showFailure_;
    // A scripted failure is used up by this one call, and it wins over the built-in error when the
    // advert could not be shown anyway.
    service_.showFailure_.reset();
    if (!failure && !CanShowAd()) failure = AdError{4, "the advert cannot be shown"};
    if (failure) {
      service_.queue_.Post([self, error = *failure] { self->NotifyFailed(error); });
      return;
    }
    shown_ = true;
    service_.shown_ = self;
  }
  void Destroy() override {
    ++service_.destroyCalls_;
    destroyed_ = true;
  }
  std::string ResponseInfo() const override { return info_; }

  void Close() {
    auto self = shared_from_this();
    service_.queue_.Post([self] { self->NotifyClosed(); });
  }

 private:
  ScriptedAdService& service_;
  std::string info_;
  bool shown_ = false;
  bool destroyed_ = false;
};

bool ScriptedAdService::CloseShownAd() {
  if (!shown_) return false;
  shown_->Close();
  shown_.reset();
  return true;
}

void ScriptedAdService::Initialize(std::function<void()> onComplete) {
  ++initializeCalls_;
  if (onComplete) queue_.Post(std::move(onComplete));
}

void ScriptedAdService::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                         AdLoadCallback callback) {
  // Recorded before the outcome is chosen, so failed loads are listed too.
  loads_.push_back({adUnitId, request.keywords});
  LoadOutcome outcome = outcomes_.empty() ? Fails({1, "nothing scripted"}) : outcomes_.front();
  // The outcome was copied above, so it outlives the pop. The check is needed because pop_front on
  // an empty deque is undefined.
  if (!outcomes_.empty()) outcomes_.pop_front();
  if (outcome.error) {
    queue_.Post([callback, error = *outcome.error] { callback(nullptr, error); });
    return;
  }
  auto ad = std::make_shared<ScriptedAd>(*this, outcome.responseInfo);
  queue_.Post([callback, ad] { callback(ad, std::nullopt); });
}

}  // namespace engine
