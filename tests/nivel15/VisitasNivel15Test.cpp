// Every visit of the island base, played through a play script of tests/data/nivel15: the story
// flags are set, the scene loads, and the hero walks, presses interact, reads the bubbles and
// takes the photos as a player would; the script checks objectives, names, missions and the
// scene left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Log.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

std::vector<std::string> Guiones() {
  std::vector<std::string> guiones;
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel15"))
    if (entrada.path().extension() == ".play") guiones.push_back(entrada.path().stem().string());
  std::sort(guiones.begin(), guiones.end());
  return guiones;
}

class VisitaNivel15 : public testing::TestWithParam<std::string> {};

// The scene plays without a warning or an error (a missing state, clip or reference).
TEST_P(VisitaNivel15, SeJuegaHastaElFinalSinAvisos) {
  engine::log::LogCapture registro;
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel15/" + GetParam() + ".play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
  for (const std::string& linea : registro.Lines()) {
    EXPECT_FALSE(linea.starts_with("warning:")) << linea;
    EXPECT_FALSE(linea.starts_with("error:")) << linea;
  }
}

INSTANTIATE_TEST_SUITE_P(Nivel15, VisitaNivel15, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
