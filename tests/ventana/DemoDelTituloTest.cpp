// The title's idle demo in a real window: left alone, the title plays the story by itself on a
// session of its own; a press of the player's (an event from a device, not from the demo) hands
// the game back at the title, on the player's own saves, which the demo never touched.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Scripts/GameManager.h"
#include "app/DesktopInputFeed.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "app/TitleDemo.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/storage/DataFolder.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A key, a click or a finger of the player's: an event from a device, as SDL hands it over.
void PulsaUnaTecla() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_SPACE;
  event.key.keysym.sym = SDLK_SPACE;
  SDL_PushEvent(&event);
}

void MueveElRaton() {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 300;
  event.motion.y = 300;
  event.motion.xrel = 4;
  SDL_PushEvent(&event);
}

class DemoDelTitulo : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DesktopOptions ventana;
    ventana.targetFrameRate = 0;
    ventana.vsync = false;
    ventana.rememberSize = false;
    ventana.readableFrames = false;
    try {
      plataforma_ = std::make_unique<engine::DesktopPlatform>(mundo_.Motor(), ventana);
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << "no OpenGL window: " << error.what();
    }
    // The player's window runs in real time; these frames are made fixed so the test is exact.
    plataforma_->SetFixedFrameSeconds(app::PlayScript::kFrameSeconds);
    datos_ = mundo_.Motor().Service<engine::DataFolder>().Root();
    ASSERT_TRUE(mundo_.Motor().LoadSceneNow("Menu"));
  }

  // The player's own game: saved in Nivel4, then back to the title through the pause menu.
  void JugadorGuardaEnNivel4() {
    app::PlayRunOptions opciones;
    opciones.prepareInputFrames = false;
    opciones.deviceInput = [this](const app::ScriptedInput::Event& evento) {
      app::DesktopInputFeed::Push(*plataforma_, evento);
    };
    app::PlayScriptRunner partida(
        mundo_.Motor(),
        app::PlayScript::Parse("static GameManager.UltimoNivelVisitado Nivel4\n"
                               "input device\nwait 1\npress BotonJugar\nwait 3\n"
                               "expect scene Nivel4\nkey tap P\nframes 2\n"
                               "press /HUD/PanelPausa/BotonMenu\nwait 2\nexpect scene Menu\n",
                               "partida del jugador"),
        opciones);
    while (partida.BeforeFrame()) plataforma_->RunOneFrame();
    guardado_ = Bytes(datos_ / "datos.dat");
    ASSERT_FALSE(guardado_.empty());
  }

  app::TitleDemo& Demo(const std::string& guion) {
    const auto archivo = datos_ / "demo.play";
    std::ofstream(archivo) << guion;
    demo_ = std::make_unique<app::TitleDemo>(
        mundo_.Motor(), *plataforma_,
        app::TitleDemoOptions{archivo, datos_, datos_ / "demo", kEspera});
    plataforma_->SetFrameStart([this] { demo_->BeforeFrame(); });
    return *demo_;
  }

  void Frames(int cuantos) {
    for (int i = 0; i < cuantos; ++i) plataforma_->RunOneFrame();
  }

  void TearDown() override {
    if (plataforma_) plataforma_->SetFrameStart(nullptr);
  }

  static constexpr double kEspera = 2.0;
  MundoDePrueba mundo_;
  std::unique_ptr<engine::DesktopPlatform> plataforma_;
  std::unique_ptr<app::TitleDemo> demo_;
  std::filesystem::path datos_;
  std::string guardado_;
};

TEST_F(DemoDelTitulo, ElTituloSoloJuegaHastaQueElJugadorPulsaYLeDevuelveSuPartida) {
  JugadorGuardaEnNivel4();
  app::TitleDemo& demo = Demo("dismiss adverts\nwait 1\npress BotonJugar\nwait 30\n");
  Frames(60 * 2 - 10);
  EXPECT_FALSE(demo.Playing()) << "the demo began before the title had been idle for 2 s";
  Frames(20);
  ASSERT_TRUE(demo.Playing());
  Frames(60 * 5);
  // A new game of its own: the opening of Nivel1, saved beside, never over, the player's game.
  EXPECT_EQ(mundo_.Escena(), "Nivel1");
  EXPECT_TRUE(std::filesystem::exists(datos_ / "demo" / "datos.dat"));
  EXPECT_EQ(Bytes(datos_ / "datos.dat"), guardado_);

  PulsaUnaTecla();
  Frames(2);
  EXPECT_FALSE(demo.Playing());
  EXPECT_EQ(mundo_.Escena(), "Menu");
  EXPECT_EQ(GameManager::UltimoNivelVisitado, "Nivel4")
      << "the title came back on the demo's statics";
  EXPECT_EQ(Bytes(datos_ / "datos.dat"), guardado_);
  EXPECT_FALSE(std::filesystem::exists(datos_ / "demo"));

  // The game is the player's again: Play continues where the player saved.
  app::PlayRunOptions opciones;
  opciones.prepareInputFrames = false;
  opciones.deviceInput = [this](const app::ScriptedInput::Event& evento) {
    app::DesktopInputFeed::Push(*plataforma_, evento);
  };
  app::PlayScriptRunner sigue(
      mundo_.Motor(),
      app::PlayScript::Parse("input device\npress BotonJugar\nwait 3\nexpect scene Nivel4\n",
                             "el jugador sigue"),
      opciones);
  while (sigue.BeforeFrame()) plataforma_->RunOneFrame();
}

TEST_F(DemoDelTitulo, UnJugadorQueMueveElRatonNoLaVe) {
  app::TitleDemo& demo = Demo("wait 1\npress BotonJugar\nwait 30\n");
  for (int segundo = 0; segundo < 5; ++segundo) {
    MueveElRaton();
    Frames(60);
    ASSERT_FALSE(demo.Playing()) << "after " << segundo + 1 << " s";
  }
  Frames(60 * 2 + 5);
  EXPECT_TRUE(demo.Playing()) << "the mouse was left alone for 2 s";
}

TEST_F(DemoDelTitulo, UnaDemoQueFallaVuelveAlTituloSinCaerse) {
  app::TitleDemo& demo = Demo("wait 1\nexpect scene Nivel9\n");
  Frames(60 * 2 + 5);
  ASSERT_TRUE(demo.Playing());
  Frames(60 * 2);
  EXPECT_FALSE(demo.Playing());
  EXPECT_EQ(mundo_.Escena(), "Menu");
  EXPECT_FALSE(std::filesystem::exists(datos_ / "demo"));
}

}  // namespace
