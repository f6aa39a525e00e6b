// Every visit of the trader's room, played through the play scripts of tests/data/nivel8: the
// refusals before the story allows the key, the key handed over and the way out, and how the
// room is set up from the story flags and the side missions.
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
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel8"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

class VisitaNivel8 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel8, SeJuegaHastaElFinal) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel8/" + GetParam() + ".play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

INSTANTIATE_TEST_SUITE_P(Nivel8, VisitaNivel8, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
