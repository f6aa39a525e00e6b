// Both rides of the school bus, played through a play script of tests/data/nivel5: the story
// flags are set, the scene loads and runs without the player; the script checks the cameras, the
// sounds, the bus and the scene the ride leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

std::vector<std::string> Guiones() {
  std::vector<std::string> guiones;
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel5"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

class VisitaNivel5 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel5, SeJuegaHastaElFinal) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel5/" + GetParam() + ".play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

INSTANTIATE_TEST_SUITE_P(Nivel5, VisitaNivel5, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
