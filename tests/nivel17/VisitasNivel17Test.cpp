// Every visit of the town, played through a play script of tests/data/nivel17: the story flags
// are set, the scene loads, and the hero walks, presses interact, reads the bubbles and closes
// the note's panel as a player would; the script checks objectives, side missions and the scene
// left.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel17 : public testing::TestWithParam<std::string> {};

// The scene also plays without a warning or an error (a missing state, clip or reference).
TEST_P(VisitaNivel17, SeJuegaHastaElFinalSinAvisos) {
  engine::log::LogCapture registro;
  JugarGuion("tests/data/nivel17/" + GetParam() + ".play");
  for (const std::string& linea : registro.Lines()) {
    EXPECT_FALSE(linea.starts_with("warning:")) << linea;
    EXPECT_FALSE(linea.starts_with("error:")) << linea;
  }
}

INSTANTIATE_TEST_SUITE_P(Nivel17, VisitaNivel17, testing::ValuesIn(GuionesDe("tests/data/nivel17")),
                         [](const auto& info) { return info.param; });

}  // namespace
