// The hut's stairs are the only way up to the key on its roof: walking (not running) from their
// foot, the hero climbs them, steps across onto the roof and reaches the key. Both walking paces
// of the level are tried: the first visit's, and the slower one after a talk with the captain, at
// which the hero used to stall against the first step.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

struct Paso {
  const char* nombre;
  const char* antes;  // play-script lines that set the pace
  float velocidad;    // units a second at that pace
};

void PrintTo(const Paso& paso, std::ostream* salida) {
  *salida << paso.nombre;
}

// Frames of holding a key to walk distancia at velocidad, with a little to spare.
std::string Andar(const char* tecla, float distancia, float velocidad) {
  const int frames = static_cast<int>(std::ceil(distancia / velocidad * 60.0f)) + 2;
  return std::string("key down ") + tecla + "\nframes " + std::to_string(frames) + "\nkey up " +
         tecla + "\n";
}

// From the foot of the stairs (z 78) to the top step (z 89.25), across the roof to the key's x,
// and back along the roof to the key.
std::string Guion(const Paso& paso) {
  return std::string(
             "static CargarYGuardar.primeraVez false\n"
             "static CargarYGuardarMisionesSecundarias.primeraVez false\n"
             "static Nivel14Manager.CinematicaVista true\n"
             "load Nivel14\n"
             "frames 5\n") +
         paso.antes +
         "set /PlayerFPS position -48.5 -2.13 78\n"
         "frames 5\n" +
         Andar("W", 11.25f, paso.velocidad) + Andar("A", 6.5f, paso.velocidad) +
         Andar("S", 3.75f, paso.velocidad) +
         "frames 2\n"
         "expect active /HUDNivel14/TomarLlave true\n";
}

class EscaleraDelTecho : public testing::TestWithParam<Paso> {};

TEST_P(EscaleraDelTecho, SeSubeAndandoHastaLaLlave) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::Parse(Guion(GetParam()), "subida"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
  engine::SceneNode* jugador = mundo.Motor().FindNode("/PlayerFPS");
  ASSERT_NE(jugador, nullptr);
  EXPECT_GT(jugador->Position().y, 2.0f) << "the hero is not on the roof";
}

INSTANTIATE_TEST_SUITE_P(Nivel14, EscaleraDelTecho,
                         testing::Values(Paso{"PrimeraVisita", "", 6.0f},
                                         Paso{"TrasUnaCharla",
                                              "call /PlayerFPS DescongelarPlayer\n", 3.0f}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
