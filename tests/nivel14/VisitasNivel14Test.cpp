// Every visit of the crash site, played through a play script of tests/data/nivel14: the story
// statics are set, the scene loads, and the hero walks up to things, presses interact and reads
// the captain's bubbles as a player would; the script checks objectives, hints, names, the side
// missions and the scene left.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel14 : public testing::TestWithParam<std::string> {};

// The scene plays without a warning or an error (a missing state, clip or reference).
TEST_P(VisitaNivel14, SeJuegaHastaElFinalSinAvisos) {
  engine::log::LogCapture registro;
  ASSERT_NO_FATAL_FAILURE(JugarGuion("tests/data/nivel14/" + GetParam() + ".play"));
  for (const std::string& linea : registro.Lines()) {
    EXPECT_FALSE(linea.starts_with("warning:")) << linea;
    EXPECT_FALSE(linea.starts_with("error:")) << linea;
  }
}

INSTANTIATE_TEST_SUITE_P(Nivel14, VisitaNivel14, testing::ValuesIn(GuionesDe("tests/data/nivel14")),
                         [](const auto& info) { return info.param; });

}  // namespace
