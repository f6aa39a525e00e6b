// InterstitialAdMob is the single, persistent script that talks to the advert service: it
// initialises the service once, keeps one interstitial advert loaded, shows it when
// GameManager's advert schedule asks (ShowAd), and loads the next one when the shown advert
// closes or fails to open. The first node that carries it survives every later scene change;
// copies in later scenes destroy themselves. A failed load is retried at the next scene change.
//
// The service, the ad unit id and the targeting keyword come from the engine's AdSystem (its
// settings are content/ads.json); the id and keyword are read when the surviving instance is
// created.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"

namespace engine {
class InterstitialAd;
template <class T>
class ClassBuilder;
}  // namespace engine

class InterstitialAdMob : public engine::GameScript {
 public:
  static engine::Ref<InterstitialAdMob> interstitialAdMob;
  std::string _adUnitId;
  std::shared_ptr<engine::InterstitialAd> interstitialAd;
  static bool AnuncioCargado;

  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;
  void OnSceneLoaded(const engine::SceneInfo& scene);

  // Shows the loaded advert now if it can be shown; otherwise logs an error and does nothing.
  void ShowAd();
  void LoadInterstitialAd();
  void RegisterReloadHandler(const std::shared_ptr<engine::InterstitialAd>& ad);

  static void Describe(engine::ClassBuilder<InterstitialAdMob>& c);

 private:
  void AlCargar(std::shared_ptr<engine::InterstitialAd> ad, const std::string* error);

  std::string palabraClave_;
  engine::SceneLoader::Subscription suscripcion_ = 0;
};
