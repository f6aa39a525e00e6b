// The hammering job played through the play scripts of tests/data/nivel16: won on the first
// attempt, lost by two wrong blows, lost on time, and the time each new attempt of a run gets.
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
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel16"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

class PartidaNivel16 : public testing::TestWithParam<std::string> {};

TEST_P(PartidaNivel16, SeJuegaHastaElFinal) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel16/" + GetParam() + ".play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

INSTANTIATE_TEST_SUITE_P(Nivel16, PartidaNivel16, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
