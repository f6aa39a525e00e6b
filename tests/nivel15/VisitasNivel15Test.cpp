// Every visit of the island base, played through a play script of tests/data/nivel15: the story
// flags are set, the scene loads, and the hero walks, presses interact, reads the bubbles and
// takes the photos as a player would; the script checks objectives, names, missions and the
// scene left.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel15 : public testing::TestWithParam<std::string> {};

// The scene plays without a warning or an error (a missing state, clip or reference).
TEST_P(VisitaNivel15, SeJuegaHastaElFinalSinAvisos) {
  engine::log::LogCapture registro;
  ASSERT_NO_FATAL_FAILURE(JugarGuion("tests/data/nivel15/" + GetParam() + ".play"));
  for (const std::string& linea : registro.Lines()) {
    EXPECT_FALSE(linea.starts_with("warning:")) << linea;
    EXPECT_FALSE(linea.starts_with("error:")) << linea;
  }
}

INSTANTIATE_TEST_SUITE_P(Nivel15, VisitaNivel15, testing::ValuesIn(GuionesDe("tests/data/nivel15")),
                         [](const auto& info) { return info.param; });

}  // namespace
