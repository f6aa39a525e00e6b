/*
 * Serves house adverts in turn and tracks the one on screen. A load posts its result to the
 * callback queue; showing an advert stores it in shown_, which Advance, ShownPanel and PressClose
 * act on, so they have no effect while it is empty. Adverts reach the service through a shared
 * cell that its destructor clears, and test that cell before using it to show or destroy.
 */
#include "engine/ads/HouseAdService.h"

#include <algorithm>

namespace engine {

class HouseAdService::HouseAd final : public InterstitialAd,
                                      public std::enable_shared_from_this<HouseAd> {
 public:
  // Only a Loaded advert can be shown and no step leads back to Loaded, so each one shows at most
  // once.
  enum class Stage { Loaded, Showing, Closed, Destroyed };

  HouseAd(std::shared_ptr<HouseAdService*> service, HouseAdvert advert)
      : service_(std::move(service)), advert_(std::move(advert)) {}

  bool CanShowAd() const override { return stage_ == Stage::Loaded && *service_; }

  void Show() override {
    HouseAdService* service = *service_;
    if (!service) return;  // the service is gone: nobody could deliver an event
    if (!CanShowAd()) {
      AdError error{kNotReady, stage_ == Stage::Destroyed ? "the advert was destroyed"
                                                          : "the advert was already shown"};
      // The queued callback shares ownership, so the advert lives until its subscribers are told
      // even if the caller drops it.
      auto self = shared_from_this();
      service->queue_.Post([self, error] { self->NotifyFailed(error); });
      return;
    }
    stage_ = Stage::Showing;
    // Read at this moment, so a later change to the delay affects only adverts shown afterwards.
    remaining_ = service->settings_.closeDelaySeconds;
    service->shown_ = shared_from_this();
  }

  void Destroy() override {
    if (stage_ == Stage::Showing && *service_) (*service_)->shown_.reset();
    stage_ = Stage::Destroyed;
  }

  std::string ResponseInfo() const override { return "house advert \"" + advert_.title + "\""; }

  // Stops at zero: with 0.3 s left, a 0.5 s frame leaves 0, which Panel reports as active.
  void Advance(float seconds) { remaining_ = std::max(0.0f, remaining_ - seconds); }
  AdvertPanel Panel(std::string_view language) const {
    return {advert_.TitleIn(language), advert_.picture, remaining_ <= 0.0f, remaining_};
  }
  bool Close() {
    if (stage_ != Stage::Showing || remaining_ > 0.0f) return false;
    stage_ = Stage::Closed;
    auto self = shared_from_this();
    (*service_)->queue_.Post([self] { self->NotifyClosed(); });
    return true;
  }

 private:
  // Shared with the service, which clears it when it goes: adverts may outlive it.
  std::shared_ptr<HouseAdService*> service_;
  HouseAdvert advert_;
  Stage stage_ = Stage::Loaded;
  float remaining_ = 0.0f;
};

HouseAdService::HouseAdService(AdCallbackQueue& queue, const AdSettings& settings)
    : queue_(queue), settings_(settings), self_(std::make_shared<HouseAdService*>(this)) {}

HouseAdService::~HouseAdService() {
  *self_ = nullptr;
}

void HouseAdService::Initialize(std::function<void()> onComplete) {
  if (onComplete) queue_.Post(std::move(onComplete));
}

void HouseAdService::LoadInterstitial(const std::string&, const AdRequest&,
                                      AdLoadCallback callback) {
  if (settings_.offline) {
    queue_.Post([callback] { callback(nullptr, AdError{kOffline, "offline: no network"}); });
    return;
  }
  if (settings_.houseAds.empty()) {
    queue_.Post([callback] { callback(nullptr, AdError{kNoFill, "no advert to show"}); });
    return;
  }
  auto ad = std::make_shared<HouseAd>(self_, settings_.houseAds[nextAdvert_]);
  // Only a successful load moves the turn on; with three adverts the index goes 0, 1, 2, 0.
  nextAdvert_ = (nextAdvert_ + 1) % settings_.houseAds.size();
  queue_.Post([callback, ad] { callback(ad, std::nullopt); });
}

void HouseAdService::Advance(float unscaledSeconds) {
  if (shown_) shown_->Advance(unscaledSeconds);
}

std::optional<AdvertPanel> HouseAdService::ShownPanel() const {
  if (!shown_) return std::nullopt;
  return shown_->Panel(language_);
}

// Close queues the event before shown_ is released, so the panel goes at once while subscribers
// hear of it when the queue runs.
bool HouseAdService::PressClose() {
  if (!shown_ || !shown_->Close()) return false;
  shown_.reset();
  return true;
}

}  // namespace engine
