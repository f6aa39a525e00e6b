// The fixture of the game-core tests: a fresh run of the application on the scenes of
// tests/data/gamecore, with its own data folder, preference store, string tables and a scripted
// advert service.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ads/AdSystem.h"
#include "engine/ads/InstallAds.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/InstallUi.h"

class NucleoDeJuego : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ClassRegistry::Global().ResetStatics();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const char* base = std::getenv("GAME_DATA_DIR");
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    raiz = std::filesystem::path(base ? base : "/tmp/gamecore-tests") /
           (std::string(prueba->test_suite_name()) + "." + prueba->name());
    std::filesystem::remove_all(raiz);
    std::filesystem::create_directories(raiz);
    CrearMotor();
  }

  void TearDown() override { motor.reset(); }

  // A new engine over the same data folder and preferences: the next run of the application
  // (statics reset unless told otherwise).
  void CrearMotor() {
    motor.reset();
    motor = std::make_unique<engine::Engine>(engine::EngineOptions{"tests/data/gamecore"});
    engine::InstallUi(*motor);
    audio = &motor->AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioOptions::Of(engine::AudioOutput::Null)));
    engine::InstallAds(*motor);
    engine::AdSystem& anuncios = motor->System<engine::AdSystem>();
    auto servicio = std::make_unique<engine::ScriptedAdService>(anuncios.Queue());
    ads = servicio.get();
    anuncios.SetService(std::move(servicio));
    carpeta = &motor->Provide(std::make_unique<engine::DataFolder>(raiz / "datos"));
    preferencias = &motor->Provide(
        std::make_unique<engine::PreferenceStore>(engine::DataFolder(raiz / "config")));
    textos = &motor->Provide(std::make_unique<engine::LocalizedStrings>());
    textos->Initialize("tests/data/gamecore/strings");
  }

  // Loads a scene and runs its first frame (OnBegin).
  void Iniciar(const std::string& escena) {
    ASSERT_TRUE(motor->LoadSceneNow(escena));
    Fotogramas(1);
  }

  void Fotogramas(int cuantos) {
    for (int i = 0; i < cuantos; ++i) motor->RunFrame(1.0 / 60);
  }
  void Segundos(double segundos) { Fotogramas(static_cast<int>(segundos * 60 + 0.5)); }

  std::filesystem::path Archivo(const std::string& nombre) const { return raiz / "datos" / nombre; }

  std::filesystem::path raiz;
  std::unique_ptr<engine::Engine> motor;
  engine::ScriptedAdService* ads = nullptr;
  engine::AudioSystem* audio = nullptr;
  engine::DataFolder* carpeta = nullptr;
  engine::PreferenceStore* preferencias = nullptr;
  engine::LocalizedStrings* textos = nullptr;
  engine::log::LogCapture registro;
};
