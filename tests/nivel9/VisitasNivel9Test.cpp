// Every play script of tests/data/nivel9, one test each: the story flags are set, the scene loads
// and the script plays it as a player would, checking what each step changes and the scene left.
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
  for (const auto& entrada : std::filesystem::directory_iterator("tests/data/nivel9"))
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

class VisitaNivel9 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel9, SeJuegaHastaElFinal) {
  Jugar("tests/data/nivel9/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel9, VisitaNivel9, testing::ValuesIn(Guiones()),
                         [](const auto& info) { return info.param; });

}  // namespace
