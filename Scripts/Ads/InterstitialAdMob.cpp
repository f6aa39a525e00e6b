/*
 * Runs a load, show and reload cycle for one full-screen advert. OnCreate claims the static
 * instance and reads the settings, and OnBegin initialises the service and starts the first load.
 * AlCargar receives the result of a load; on success it keeps the advert and hooks its close and
 * failure callbacks, which start the next load. The static AnuncioCargado holds the outcome of the
 * last finished load, and OnSceneLoaded reads it to decide whether to try again.
 */
#include "Scripts/Ads/InterstitialAdMob.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

engine::Ref<InterstitialAdMob> InterstitialAdMob::interstitialAdMob;
bool InterstitialAdMob::AnuncioCargado = false;

void InterstitialAdMob::OnCreate() {
  // Another instance already holds the static, so this copy removes its node and returns before it
  // subscribes. Its suscripcion_ stays 0, which OnDestroyed takes to mean there is nothing to
  // unsubscribe.
  if (interstitialAdMob) {
    Destroy(&Node());
    return;
  }
  interstitialAdMob = this;
  if (const engine::AdSystem* anuncios = FindService<engine::AdSystem>()) {
    _adUnitId = anuncios->Settings().adUnitId;
    palabraClave_ = anuncios->Settings().keyword;
  }
  KeepAlive(Node());
  suscripcion_ = Scenes().SubscribeSceneLoaded(
      *this, [this](const engine::SceneInfo& scene) { OnSceneLoaded(scene); });
}

void InterstitialAdMob::OnBegin() {
  // Only the instance held by the static may go on; a duplicate must not initialise the service or
  // request an advert of its own.
  if (interstitialAdMob.Get() != this) return;
  if (engine::AdSystem* anuncios = FindService<engine::AdSystem>())
    anuncios->Service().Initialize([] {});
  LoadInterstitialAd();
}

void InterstitialAdMob::OnDestroyed() {
  if (suscripcion_ != 0) Scenes().Unsubscribe(suscripcion_);
}

void InterstitialAdMob::OnSceneLoaded(const engine::SceneInfo&) {
  if (!AnuncioCargado) LoadInterstitialAd();
}

void InterstitialAdMob::LoadInterstitialAd() {
  // The previous advert is released before the new request, so the script holds none while the
  // request is pending.
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  engine::log::Info("Loading the interstitial ad.");
  engine::AdSystem* anuncios = FindService<engine::AdSystem>();
  if (anuncios == nullptr) {
    const std::string falta = "no advert system is installed";
    // Takes the same path as a failed request: AnuncioCargado becomes false and the next scene
    // load tries again.
    AlCargar(nullptr, &falta);
    return;
  }
  engine::InterstitialAdService* servicio = &anuncios->Service();
  const engine::AdRequest request = servicio->BuildRequest({palabraClave_});
  // The callback may come after this script is gone (the engine shut down first).
  servicio->LoadInterstitial(
      _adUnitId, request,
      [self = engine::Ref<InterstitialAdMob>(this)](std::shared_ptr<engine::InterstitialAd> ad,
                                                    std::optional<engine::AdError> error) {
        if (!self) return;
        const std::string texto = error ? error->ToString() : std::string();
        // AlCargar receives a pointer to the local texto, so it may read the text during the call
        // but must not keep the pointer.
        self->AlCargar(error ? nullptr : std::move(ad), error ? &texto : nullptr);
      });
}

void InterstitialAdMob::AlCargar(std::shared_ptr<engine::InterstitialAd> ad,
                                 const std::string* error) {
  // Success needs an advert and no error. A null advert without an error goes to the failure
  // branch and logs an empty reason.
  if (ad && error == nullptr) {
    engine::log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
    interstitialAd = std::move(ad);
    AnuncioCargado = true;
    // The member is passed because ad was moved from above and is now empty.
    RegisterReloadHandler(interstitialAd);
    return;
  }
  engine::log::Error("interstitial ad failed to load an ad with error : " +
                     (error ? *error : std::string()));
  AnuncioCargado = false;
}

// Both handlers request the next advert and set the time scale to 1, so game time runs at normal
// speed whether the advert was closed or failed to open.
void InterstitialAdMob::RegisterReloadHandler(const std::shared_ptr<engine::InterstitialAd>& ad) {
  const engine::Ref<InterstitialAdMob> self(this);
  ad->OnFullScreenContentClosed([self] {
    if (!self) return;
    engine::log::Info("Interstitial Ad full screen content closed.");
    self->LoadInterstitialAd();
    self->MutableTime().SetTimeScale(1.0f);
  });
  ad->OnFullScreenContentFailed([self](const engine::AdError& error) {
    if (!self) return;
    engine::log::Error("Interstitial ad failed to open full screen content with error : " +
                       error.ToString());
    self->LoadInterstitialAd();
    self->MutableTime().SetTimeScale(1.0f);
  });
}

void InterstitialAdMob::ShowAd() {
  // Showing does not clear interstitialAd; the advert stays held until one of the handlers above
  // replaces it through LoadInterstitialAd.
  if (interstitialAd && interstitialAd->CanShowAd()) {
    engine::log::Info("Showing interstitial ad.");
    interstitialAd->Show();
    return;
  }
  engine::log::Error("Interstitial ad is not ready yet.");
}

void InterstitialAdMob::Describe(engine::ClassBuilder<InterstitialAdMob>& c) {
  c.Method("ShowAd", &InterstitialAdMob::ShowAd)
      .Method("LoadInterstitialAd", &InterstitialAdMob::LoadInterstitialAd)
      .Static("interstitialAdMob", &InterstitialAdMob::interstitialAdMob)
      .Static("AnuncioCargado", &InterstitialAdMob::AnuncioCargado);
}
REGISTER_CLASS(InterstitialAdMob)
