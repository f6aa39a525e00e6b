// What holds the game, played as a player plays: a failure or end screen keeps it frozen through
// a pause and a resume, leaving a level by its shortcut starts the title scene running, and the
// keys pressed behind the pause panel reach nothing. Each case reaches its screen by playing
// (waiting, pressing, walking the hero to a spot), then does what the player does and checks what
// the player then sees, the time scale and the cursor.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr const char* kSinPrimeraVez =
    "static CargarYGuardar.primeraVez false\n"
    "static CargarYGuardarMisionesSecundarias.primeraVez false\n";

// Level 4: the run started and left alone until the fourth wrong thing reaches the basket.
constexpr const char* kNivel4Perdido =
    "load Nivel4\nframes 2\n"
    "press /HUDNivel4/PanelInstrucciones/Ventana/BotonEmpezar\nframes 2\nwait 45\n"
    "expect active /HUDNivel4/PanelGameOver true\n";
// Level 13: after the soldiers' talk the hero stands still until the zombies take his health.
constexpr const char* kNivel13Perdido =
    "load Nivel13\nwait 7\nkey tap Space\nwait 6\nkey tap Space\nwait 20\n"
    "expect active /HUDNivel13/PanelObjetivoFallado true\n";
// Level 12: nobody shoots after the captain's talk until the zombies take the soldier's health.
constexpr const char* kNivel12Perdido =
    "load Nivel12\nwait 8\nkey tap Space\nwait 7\nkey tap Space\nwait 42.5\n"
    "expect active /HUDNivel12/PanelObjetivoFallado true\n";
// Level 11: the fight begun (the delivery talk, the zombies' cut-scene, the second talk) and the
// hero left standing until the zombies take his health.
constexpr const char* kNivel11Perdido =
    "static GameManager.Mision16EncuentraLasPizzas true\nload Nivel11\nframes 2\nwait 6\n"
    "key tap Space\nwait 7\nkey tap Space\nframes 2\nwait 15.5\nkey tap Space\nwait 7\n"
    "key tap Space\nframes 2\npress /HUDNivel11/DemoCompletada/BotonPelear\nwait 60\n"
    "expect active /HUDNivel11/PanelObjetivoFallado true\n";
// Level 16: two wrong blows, the second on the third nail.
constexpr const char* kNivel16Perdido =
    "load Nivel16\nwait 0.2\npress /HUDNivel16/InstruccionesGenerales/BotonEmpezar\nframes 2\n"
    "press /HUDNivel16/NivelesFuerza/BotonSuave\nwait 1\n"
    "press /HUDNivel16/NivelesFuerza/BotonMedio\nwait 1.6\n"
    "press /HUDNivel16/NivelesFuerza/BotonSuave\nwait 1.6\n"
    "press /HUDNivel16/NivelesFuerza/BotonMedio\nframes 2\n"
    "expect active /HUDNivel16/PanelObjetivoFallido true\nexpect static Nivel16Manager.Tiempo 56\n";
// Level 18 from the bomb checkpoint: the bomb set, the hero waits in the bank for the police.
constexpr const char* kNivel18Pillado =
    "static Nivel18Manager.CinematicaVista true\nstatic Nivel18Manager.PuntoControlExplosion true\n"
    "load Nivel18\nframes 3\nset /Player position 1.5 0.85 13.4\nframes 3\nkey tap E\nframes 3\n"
    "set /Player position 4.5 0.85 16.6\nwait 5.2\nset /Player position 1.5 0.85 13.4\n"
    "wait 14.5\nexpect active /HUDNivel18/PantallaTePillaron true\n";
// Level 17 after the captain's goodbye, the hero at the note on the table at home.
constexpr const char* kNivel17TrasElCapitan =
    "load Nivel17\nframes 2\nwait 10.6\nkey tap Space\nwait 5\nkey tap Space\nframes 2\n"
    "expect active /HUDNivel17/BurbujaCapitan false\n";
constexpr const char* kNivel17EnLaNota =
    "set /Player position -16 0.05 14.6\nframes 3\nexpect active /HUDNivel17/ComoLeerNota true\n";
// ... and the note read and closed, which captures the cursor.
constexpr const char* kNivel17NotaLeida =
    "key tap E\nframes 2\npress /HUDNivel17/PanelMisionSecreta/Hoja/BotonCerrar\nframes 2\n"
    "expect active /HUDNivel17/PanelMisionSecreta false\n";
// Level 13 once the soldiers' talk is over and the fight begins.
constexpr const char* kNivel13Pelea =
    "load Nivel13\nwait 7\nkey tap Space\nwait 6\nkey tap Space\nframes 2\n";

constexpr const char* kPausaYReanudaConTeclado =
    "key tap P\nframes 2\nexpect active /HUD/PanelPausa true\nkey tap P\nframes 2\n"
    "expect active /HUD/PanelPausa false\n";
constexpr const char* kPausaYReanudaConBotones =
    "press /HUD/BotonPausa\nframes 2\nexpect active /HUD/PanelPausa true\n"
    "press /HUD/PanelPausa/BotonReanudar\nframes 2\nexpect active /HUD/PanelPausa false\n";

struct Caso {
  const char* nombre;
  std::string llegar;  // how the screen is reached
  std::string hacer;   // what the player then does
  std::string ver;     // what the player then sees (play-script checks)
  float escala;        // the time scale at the end
  bool cursorLibre;    // the cursor free and shown at the end
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class LoQueDetieneElJuego : public ::testing::TestWithParam<Caso> {};

TEST_P(LoQueDetieneElJuego, SeVeComoElJugadorLoEspera) {
  const Caso& caso = GetParam();
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(),
      app::PlayScript::Parse(std::string(kSinPrimeraVez) + caso.llegar + caso.hacer + caso.ver,
                             caso.nombre));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), caso.escala);
  const engine::InputState& entrada = mundo.Motor().System<engine::InputSystem>().State();
  EXPECT_EQ(entrada.CursorLock() == engine::CursorLockMode::None && entrada.CursorVisible(),
            caso.cursorLibre);
}

INSTANTIATE_TEST_SUITE_P(
    PantallasYPausa, LoQueDetieneElJuego,
    ::testing::Values(
        // A lost run stays lost through the pause menu: nothing moves behind its screen.
        Caso{"Nivel4PerdidoPausaConTeclado", kNivel4Perdido, kPausaYReanudaConTeclado,
             "wait 3\nexpect active /HUDNivel4/PanelGameOver true\n"
             "expect active /HUDNivel4/PanelGanador false\n"
             "expect static Nivel4Manager.PartidasPerdidas 1\n",
             0.0f, true},
        Caso{"Nivel4PerdidoPausaConBotones", kNivel4Perdido, kPausaYReanudaConBotones,
             "wait 3\nexpect active /HUDNivel4/PanelGameOver true\n", 0.0f, true},
        Caso{"Nivel13PerdidoPausa", kNivel13Perdido, kPausaYReanudaConTeclado,
             "wait 2\nexpect position /ZombiesCaminantes/Zombie1 -1.660468 0 13.74006\n"
             "expect field /Nivel13Manager Nivel13Manager.Salud 0\n",
             0.0f, true},
        Caso{"Nivel16PerdidoPausa", kNivel16Perdido, kPausaYReanudaConBotones,
             "wait 3\nexpect static Nivel16Manager.Tiempo 56\n"
             "expect static Nivel16Manager.VecesQuePerdio 1\n",
             0.0f, true},
        Caso{"Nivel18PilladoPausa", kNivel18Pillado, kPausaYReanudaConTeclado,
             "wait 2\nexpect active /HUDNivel18/PantallaTePillaron true\n"
             "expect position /Player 1.5 0.85 13.4\n",
             0.0f, true},
        // The screen's own button is what starts the game again.
        Caso{"Nivel4PerdidoPausaYReintento", kNivel4Perdido,
             std::string(kPausaYReanudaConTeclado) +
                 "press /HUDNivel4/PanelGameOver/Ventana/BotonReintentar\nframes 3\n",
             "expect scene Nivel4\nexpect active /HUDNivel4/PanelGameOver false\n", 1.0f, true},
        // The level's Tab shortcut to the title scene leaves nothing frozen: play starts a level.
        Caso{"Nivel13PerdidoTabAlTitulo", kNivel13Perdido, "key tap Tab\nframes 3\n",
             "expect scene Menu\npress /MenuPrincipal/BotonJugar\nwait 3\nexpect scene Nivel13\n",
             1.0f, true},
        Caso{"Nivel11PerdidoTabAlTitulo", kNivel11Perdido, "key tap Tab\nframes 3\n",
             "expect scene Menu\npress /MenuPrincipal/BotonJugar\nwait 3\nexpect scene Nivel11\n",
             1.0f, true},
        Caso{"Nivel12PerdidoTabAlTitulo", kNivel12Perdido, "key tap Tab\nframes 3\n",
             "expect scene Menu\npress /MenuPrincipal/BotonJugar\nwait 3\nexpect scene Nivel12\n",
             1.0f, true},
        // Keys behind the pause panel reach nothing: E reads no note (it presses the panel's
        // chosen button, Resume), Space turns no page.
        Caso{"Nivel17TeclaEDetrasDeLaPausa", std::string(kNivel17TrasElCapitan) + kNivel17EnLaNota,
             "key tap P\nframes 2\nkey tap E\nframes 3\n",
             "expect active /HUD/PanelPausa false\n"
             "expect active /HUDNivel17/PanelMisionSecreta false\n"
             "expect active /CasaHeroe/Nota true\n",
             1.0f, true},
        Caso{"Nivel17EspacioDetrasDeLaPausa", "load Nivel17\nframes 2\nwait 10.6\n",
             "key tap P\nframes 2\nkey tap Space\nframes 3\nkey tap P\nframes 3\n",
             "expect active /HUDNivel17/BurbujaCapitan true\n"
             "expect field /HUDNivel17/BurbujaCapitan BurbujaTextoCapitanNivel17.Leyendo false\n"
             "expect field /HUDNivel17/BurbujaCapitan BurbujaTextoCapitanNivel17.TextoLeido2 "
             "false\n",
             1.0f, true},
        // The pause panel frees the cursor of a first-person fight; resuming captures it again.
        Caso{"Nivel13PeleaPausa", kNivel13Pelea, "key tap P\nframes 2\n",
             "expect active /HUD/PanelPausa true\n", 0.0f, true},
        Caso{"Nivel13PeleaPausaYReanuda", kNivel13Pelea, kPausaYReanudaConTeclado, "", 1.0f, false},
        // The pause panel's buttons answer the keyboard (and the pad's D-pad and south button,
        // which press the arrows and E): the arrows choose, Enter or E presses.
        Caso{"Nivel4PerdidoPausaYMenuConTeclado", kNivel4Perdido,
             "key tap P\nframes 2\nkey tap DownArrow\nframes 2\nkey tap S\nframes 2\n"
             "key tap DownArrow\nframes 2\nkey tap Enter\nframes 3\n",
             "expect scene Menu\n", 1.0f, true},
        Caso{"Nivel13PeleaPausaYEnter", kNivel13Pelea,
             "key tap P\nframes 2\nkey tap UpArrow\nframes 2\nkey tap DownArrow\nframes 2\n"
             "key tap Enter\nframes 3\n",
             "expect active /HUD/PanelPausa false\n", 1.0f, false},
        // A cursor captured in one scene is free in the next, however the scene was left.
        Caso{"Nivel17NotaLeidaYMenuDePausa",
             std::string(kNivel17TrasElCapitan) + kNivel17EnLaNota + kNivel17NotaLeida,
             "key tap P\nframes 2\npress /HUD/PanelPausa/BotonMenu\nframes 3\n",
             "expect scene Menu\n", 1.0f, true},
        Caso{"Nivel17NotaLeidaYEspiaHastaNivel18",
             std::string(kNivel17TrasElCapitan) + kNivel17EnLaNota + kNivel17NotaLeida,
             "set /Player position 12 0.05 13.4\nframes 3\nkey tap E\nwait 5\nkey tap Space\n"
             "wait 5\nkey tap Space\nwait 7\n",
             "expect scene Nivel18\n", 1.0f, true}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

}  // namespace
