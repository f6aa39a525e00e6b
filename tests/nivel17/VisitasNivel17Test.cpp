// Every visit of the town, played through a play script of tests/data/nivel17: the story flags
// are set, the scene loads, and the hero walks, presses interact, reads the bubbles and closes
// the note's panel as a player would; the script checks objectives, side missions and the scene
// left.
#include <gtest/gtest.h>

#include "tests/nivel3/GuionesDeVisita.h"

namespace {

class VisitaNivel17 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel17, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel17/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel17, VisitaNivel17,
                         testing::ValuesIn(GuionesDe("tests/data/nivel17")),
                         [](const auto& info) { return info.param; });

}  // namespace
