// InterstitialAdService is the advertising SDK as the game sees it: initialise it, build a
// request with targeting keywords, load a full-screen interstitial for an ad unit, and get back
// either an advert or an error. An advert can say whether it can be shown, be shown and be
// destroyed, give its response information as text, and tell its subscribers when its
// full-screen content closed or failed to open.
//
// Every callback (initialisation done, load result, advert events) arrives on the main thread,
// from the ads system's BeginFrame, never inside the call that caused it, even when the service
// has the answer at once.
//
// Services whose adverts the game draws itself (the house adverts) also expose the panel being
// shown and its close control, and write the panel in the language the game shows (SetLanguage,
// a locale code); an SDK that draws its own leaves those at their defaults.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

// The full-screen panel of an advert the game draws: title, picture (a texture path under the
// content folder) and a close control that becomes active after a delay.
struct AdvertPanel {
  std::string title;
  std::string picture;
  bool closeActive = false;
  float secondsUntilClose = 0.0f;

  // Where the close control sits on a screen of that size, in pixels from the top-left corner:
  // a square in the top-right corner, a tenth of the shorter side (32 pixels at least). Only a
  // press there closes the advert, so a stray tap on the picture does not.
  static Rect CloseControl(Vec2 screen);
  // The box the title wraps in, centred, from the top-left corner (as tall as the screen): as
  // wide as the screen less the close control and its margins on either side, so that no line
  // runs under the control. TitleSize is its font size in pixels.
  static Rect TitleBox(Vec2 screen);
  static float TitleSize(Vec2 screen);
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual bool CanShowAd() const = 0;
  // Shows the advert full screen; failing that, its failed-to-open subscribers are told.
  virtual void Show() = 0;
  // Releases the advert: it can no longer be shown.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  void OnFullScreenContentClosed(std::function<void()> handler) {
    closed_.push_back(std::move(handler));
  }
  void OnFullScreenContentFailed(std::function<void(const AdError&)> handler) {
    failed_.push_back(std::move(handler));
  }

 protected:
  void NotifyClosed() const {
    for (const auto& handler : closed_) handler();
  }
  void NotifyFailed(const AdError& error) const {
    for (const auto& handler : failed_) handler(error);
  }

 private:
  std::vector<std::function<void()>> closed_;
  std::vector<std::function<void(const AdError&)>> failed_;
};

using AdLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

class InterstitialAdService {
 public:
  virtual ~InterstitialAdService() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  AdRequest BuildRequest(std::vector<std::string> keywords) const { return {std::move(keywords)}; }
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                AdLoadCallback callback) = 0;

  // --- adverts drawn by the game
  // Called each frame with unscaled time: adverts count their close delay while the game is
  // paused.
  virtual void Advance(float unscaledSeconds) {}
  virtual std::optional<AdvertPanel> ShownPanel() const { return std::nullopt; }
  // The player pressed the close control; false while it is not active or nothing shows.
  virtual bool PressClose() { return false; }
  // The locale code ("en", "es", ...) the panel's texts are shown in.
  virtual void SetLanguage(const std::string& locale) {}
};

}  // namespace engine
