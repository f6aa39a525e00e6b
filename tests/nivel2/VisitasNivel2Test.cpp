// Every visit of the farm and the street, played through a play script of tests/data/nivel2:
// the story flags are set, the scene loads, and the hero walks, presses interact and reads the
// farmer's pages as a player would; the script checks objectives, missions, saves and the scene
// left.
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
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel2"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

class VisitaNivel2 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel2, SeJuegaHastaElFinal) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel2/" + GetParam() + ".play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

INSTANTIATE_TEST_SUITE_P(Nivel2, VisitaNivel2, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
