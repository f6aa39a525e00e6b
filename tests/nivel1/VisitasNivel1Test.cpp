// Every visit of the hero's home, played through a play script of tests/data/nivel1: the story
// flags are set, the scene loads, and the hero walks, presses interact and reads the texts as a
// player would; the script checks objectives, missions, saves and the scene left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

std::vector<std::string> Guiones() {
  std::vector<std::string> guiones;
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel1"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

void Jugar(const std::string& archivo) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::ParseFile(archivo));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

class VisitaNivel1 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel1, SeJuegaHastaElFinal) {
  Jugar("tests/data/nivel1/" + GetParam() + ".play");
}

// The demo played without a display: the opening and the money errand, out of the front door.
TEST(DemoAutomatica, JuegaLaAperturaYElPrimerMandado) {
  Jugar("content/autoplay.play");
}

INSTANTIATE_TEST_SUITE_P(Nivel1, VisitaNivel1, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
