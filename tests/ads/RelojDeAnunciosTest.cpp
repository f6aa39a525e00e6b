// The play clock that schedules the adverts counts frames exactly: a level played for exactly the
// advert's play time (frames of 1/60 s, the game's rate) shows the advert at the next scene start,
// one frame less does not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/ads/AdSystem.h"
#include "engine/core/Engine.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

struct Caso {
  const char* nombre;
  std::string anunciosVistos;  // `static` lines: the schedule steps already passed in this run
  int fotogramas;              // frames played in the level before the next scene starts
  bool anuncio;
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class RelojDeAnuncios : public testing::TestWithParam<Caso> {};

TEST_P(RelojDeAnuncios, ElSiguienteInicioDeEscenaMuestraElAnuncioSoloConElTiempoCumplido) {
  const Caso& caso = GetParam();
  MundoDePrueba mundo;
  const std::string texto = caso.anunciosVistos + "load Nivel1\nframes " +
                            std::to_string(caso.fotogramas) + "\nload Nivel2\nframes 1\n";
  app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::Parse(texto, "reloj.play"));
  while (guion.BeforeFrame()) mundo.Frames(1);
  ASSERT_TRUE(guion.Finished());
  ASSERT_EQ(mundo.Escena(), "Nivel2");
  EXPECT_EQ(mundo.Motor().FindSystem<engine::AdSystem>()->HoldsTheGame(), caso.anuncio);
}

const std::string kPrimeroVisto = "static GameManager.PrimerAnuncioVisto true\n";
const std::string kSegundoVisto = kPrimeroVisto + "static GameManager.SegundoAnuncioVisto true\n";

INSTANTIATE_TEST_SUITE_P(
    Anuncios, RelojDeAnuncios,
    testing::Values(Caso{"PrimeroUnFotogramaAntes", "", 3599, false},
                    Caso{"PrimeroASesentaSegundos", "", 3600, true},
                    Caso{"SegundoUnFotogramaAntes", kPrimeroVisto, 5399, false},
                    Caso{"SegundoANoventaSegundos", kPrimeroVisto, 5400, true},
                    Caso{"TerceroACientoVeinteSegundos", kSegundoVisto, 7200, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
