// The advert script: one surviving node, loads retried at scene changes, showing, and what
// happens when an advert closes or fails to open.
#include <gtest/gtest.h>

#include "Scripts/Ads/InterstitialAdMob.h"
#include "Scripts/GameManager.h"
#include "engine/ads/HouseAdService.h"
#include "tests/gamecore/NucleoDeJuego.h"

namespace {

using engine::ScriptedAdService;

// Runs the advert script against a scripted service that answers load requests from a queue filled
// by each test. Starting a scene makes the script request an advert when none is loaded; ShowAd
// then presents it, and closing it or failing to open it restores the time scale and requests the
// next. Results are checked after further frames, through the log, the script's static state and
// the service's counters. Expected loads must be queued before the scene that consumes them
// starts.
class Anuncios : public NucleoDeJuego {};

TEST_F(Anuncios, SoloSobreviveElPrimerNodoYNoHayUnSegundoSuscriptor) {
  Iniciar("Menu");
  InterstitialAdMob* primero = InterstitialAdMob::interstitialAdMob.Get();
  ASSERT_NE(primero, nullptr);
  // Baseline taken with one node alive: a duplicate that subscribed to scene changes and stayed
  // would raise the count at a later load.
  const size_t suscriptores = motor->Scenes().SubscriberCount();
  for (const char* escena : {"Nivel1", "Menu", "Nivel2", "Menu"}) {
    SCOPED_TRACE(escena);
    Iniciar(escena);
    EXPECT_EQ(InterstitialAdMob::interstitialAdMob.Get(), primero);
    EXPECT_EQ(motor->FindAllComponents<InterstitialAdMob>(true).size(), 1u);
    EXPECT_EQ(motor->Scenes().SubscriberCount(), suscriptores);
  }
  EXPECT_EQ(ads->InitializeCalls(), 1);
}

TEST_F(Anuncios, LasCargasUsanLaUnidadYLaPalabraClaveDeLosAjustes) {
  Iniciar("Menu");
  // Without this an empty list would skip the loop and the test would pass having checked nothing.
  ASSERT_FALSE(ads->Loads().empty());
  for (const ScriptedAdService::LoadRequest& carga : ads->Loads()) {
    EXPECT_EQ(carga.adUnitId, "unidad-de-prueba");
    EXPECT_EQ(carga.keywords, std::vector<std::string>{"palabra-de-prueba"});
  }
}

TEST_F(Anuncios, SinRedCadaCambioDeEscenaIntentaCargarYRegistraElFallo) {
  // The house service of the settings (offline), not the scripted one.
  motor->System<engine::AdSystem>().SetService(std::make_unique<engine::HouseAdService>(
      motor->System<engine::AdSystem>().Queue(), motor->System<engine::AdSystem>().Settings()));
  Iniciar("Menu");
  Fotogramas(2);
  for (const char* escena : {"Nivel1", "Nivel2", "Menu"}) {
    SCOPED_TRACE(escena);
    // Cleared for each scene so that the counts of one below belong to this change alone.
    registro.Clear();
    Iniciar(escena);
    Fotogramas(1);
    EXPECT_EQ(registro.Count("info: Loading the interstitial ad."), 1u);
    EXPECT_EQ(registro.Count("error: interstitial ad failed to load an ad with error : "), 1u);
    EXPECT_FALSE(InterstitialAdMob::AnuncioCargado);
  }
  registro.Clear();
  InterstitialAdMob::interstitialAdMob->ShowAd();
  // Compares the whole log, so ShowAd without an advert may report the error but not start a load.
  EXPECT_EQ(registro.Lines(), std::vector<std::string>{"error: Interstitial ad is not ready yet."});
}

TEST_F(Anuncios, UnAnuncioCargadoSeMuestraYAlCerrarseVuelveLaEscalaDeTiempo) {
  // Starting the menu uses up the first two results, leaving "segunda" loaded; "tercera" is kept
  // for the request that follows closing.
  ads->ExpectLoad(ScriptedAdService::Loads("primera"));
  ads->ExpectLoad(ScriptedAdService::Loads("segunda"));
  ads->ExpectLoad(ScriptedAdService::Loads("tercera"));
  Iniciar("Menu");
  Fotogramas(2);
  EXPECT_TRUE(registro.Contains("info: Interstitial ad loaded with response : segunda"));
  EXPECT_TRUE(InterstitialAdMob::AnuncioCargado);
  const size_t cargas = ads->Loads().size();

  // Returning to a scene with an advert loaded asks for nothing new.
  Iniciar("Nivel1");
  EXPECT_EQ(ads->Loads().size(), cargas);

  // Stands for a paused game. The frames after closing start at scale 0, so the closing callback
  // must arrive without scaled time advancing.
  motor->Time().SetTimeScale(0);
  InterstitialAdMob::interstitialAdMob->ShowAd();
  EXPECT_TRUE(registro.Contains("info: Showing interstitial ad."));
  EXPECT_TRUE(ads->IsShowing());
  ASSERT_TRUE(ads->CloseShownAd());
  Fotogramas(2);
  EXPECT_TRUE(registro.Contains("info: Interstitial Ad full screen content closed."));
  EXPECT_EQ(motor->Time().TimeScale(), 1.0f);
  EXPECT_EQ(ads->Loads().size(), cargas + 1);
  EXPECT_TRUE(registro.Contains("info: Interstitial ad loaded with response : tercera"));
}

TEST_F(Anuncios, SiNoSePuedeAbrirSeRegistraYSeCargaOtro) {
  ads->ExpectLoad(ScriptedAdService::Loads("una"));
  ads->ExpectLoad(ScriptedAdService::Loads("otra"));
  Iniciar("Menu");
  Fotogramas(2);
  motor->Time().SetTimeScale(0);
  // Has to be set before ShowAd, as it applies to the next show only.
  ads->FailNextShow({7, "ocupado"});
  const size_t cargas = ads->Loads().size();
  InterstitialAdMob::interstitialAdMob->ShowAd();
  Fotogramas(2);
  EXPECT_TRUE(
      registro.Contains("error: Interstitial ad failed to open full screen content with error : "));
  EXPECT_TRUE(registro.Contains("ocupado"));
  // The queue is empty by now, so the test checks that a replacement was requested, not that it
  // loaded.
  EXPECT_EQ(ads->Loads().size(), cargas + 1);
  EXPECT_EQ(motor->Time().TimeScale(), 1.0f);
}

TEST_F(Anuncios, ElCalendarioPideElAnuncioAlEmpezarLaEscena) {
  ads->ExpectLoad(ScriptedAdService::Loads("una"));
  ads->ExpectLoad(ScriptedAdService::Loads("otra"));
  Iniciar("Menu");
  Fotogramas(2);
  // Set between the scenes because the play time is static and carries into Nivel1, where 61 is
  // enough for the first advert to be shown within the load and its first frame.
  GameManager::TiempoDeJuego = 61;
  Iniciar("Nivel1");
  EXPECT_EQ(ads->ShowCalls(), 1);
  EXPECT_TRUE(registro.Contains("info: Primer Anuncio Visto"));
}

}  // namespace
