// The cursor as a mouse meets it: the game runs in a window and the clicks and keys go through the
// desktop platform's own event queue ("input device"), so while the cursor is captured a click
// lands where the pointer was when it was captured, not where the mouse was moved. Each case is
// played to its state as a player plays it, then clicks the buttons a player aims at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DesktopInputFeed.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopPlatform.h"
#include "tests/hud/MundoDePrueba.h"

// A run of the game in a window leaves a few allocations at exit whose frames the leak checker
// cannot name (the window replays of the game binary run without it for the same reason), so it
// stays off for this program; AddressSanitizer's other checks still apply.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace {

// Centres of the buttons in a 1280 x 720 window, pixels from the bottom-left.
constexpr const char* kAReanudar = "mouse at 640 520\n";
constexpr const char* kAMenuPrincipal = "mouse at 640 280\n";
constexpr const char* kAJugar = "mouse at 280 450\n";

constexpr const char* kSinPrimeraVez =
    "static CargarYGuardar.primeraVez false\n"
    "static CargarYGuardarMisionesSecundarias.primeraVez false\n";
// Level 13 once the soldiers' talk is over: the fight in first person, the cursor captured.
constexpr const char* kNivel13Pelea =
    "load Nivel13\nwait 7\nkey tap Space\nwait 6\nkey tap Space\nframes 2\n";
// Level 17: the captain's goodbye, then the note at home read and closed (the cursor captured).
constexpr const char* kNivel17NotaLeida =
    "load Nivel17\nframes 2\nwait 10.6\nkey tap Space\nwait 5\nkey tap Space\nframes 2\n"
    "set /Player position -16 0.05 14.6\nframes 3\nkey tap E\nframes 2\n"
    "press /HUDNivel17/PanelMisionSecreta/Hoja/BotonCerrar\nframes 2\n";

struct Caso {
  const char* nombre;
  std::string llegar;  // how the state is reached
  std::string hacer;   // what the player then does with the window's mouse and keys
  std::string ver;     // what the player then sees
  bool capturado;      // the window's cursor captured (relative mouse mode) at the end
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class CursorEnVentana : public ::testing::TestWithParam<Caso> {};

TEST_P(CursorEnVentana, ElRatonLlegaADondeApunta) {
  const Caso& caso = GetParam();
  MundoDePrueba mundo;
  engine::DesktopOptions ventana;
  ventana.fixedFrameSeconds = app::PlayScript::kFrameSeconds;
  ventana.targetFrameRate = 0;
  ventana.vsync = false;
  ventana.deviceInput = false;
  ventana.rememberSize = false;
  ventana.readableFrames = false;
  std::unique_ptr<engine::DesktopPlatform> plataforma;
  try {
    plataforma = std::make_unique<engine::DesktopPlatform>(mundo.Motor(), ventana);
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "no OpenGL window: " << error.what();
  }
  app::PlayRunOptions opciones;
  opciones.prepareInputFrames = false;
  opciones.deviceInput = [&plataforma](const app::ScriptedInput::Event& evento) {
    app::DesktopInputFeed::Push(*plataforma, evento);
  };
  app::PlayScriptRunner guion(mundo.Motor(),
                              app::PlayScript::Parse(std::string(kSinPrimeraVez) + caso.llegar +
                                                         "input device\n" + caso.hacer + caso.ver,
                                                     caso.nombre),
                              opciones);
  try {
    while (guion.BeforeFrame()) plataforma->RunOneFrame();
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_EQ(static_cast<bool>(SDL_GetRelativeMouseMode()), caso.capturado);
}

INSTANTIATE_TEST_SUITE_P(
    RatonYPausa, CursorEnVentana,
    ::testing::Values(
        // The pause menu of a first-person fight can be aimed at: Resume resumes, and the fight
        // captures the cursor again.
        Caso{"Nivel13PausaYReanudarConElRaton", kNivel13Pelea,
             std::string("key tap P\nframes 2\n") + kAReanudar + "mouse click Left\nframes 3\n",
             "expect scene Nivel13\nexpect active /HUD/PanelPausa false\n", true},
        // A finger on Resume does the same on a touch screen.
        Caso{"Nivel13PausaYReanudarConElDedo", kNivel13Pelea,
             "key tap P\nframes 2\ntouch begin 1 640 520\nframes 1\ntouch end 1 640 520\n"
             "frames 3\n",
             "expect scene Nivel13\nexpect active /HUD/PanelPausa false\n", true},
        // A cursor captured in Level 17 is free at the title scene, whose buttons then answer.
        Caso{"Nivel17NotaMenuPrincipalYJugar", kNivel17NotaLeida,
             std::string("key tap P\nframes 2\n") + kAMenuPrincipal +
                 "mouse click Left\nframes 3\nexpect scene Menu\n" + kAJugar +
                 "mouse click Left\nwait 3\n",
             "expect scene Nivel17\n", false}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

}  // namespace
