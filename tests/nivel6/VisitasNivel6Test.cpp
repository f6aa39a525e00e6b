// Every visit of the school, played through a play script of tests/data/nivel6: the story flags
// are set, the scene loads, and the hero walks, presses interact and reads the bubbles as a
// player would; the script checks objectives, missions, side missions and the scene left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel6 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel6, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel6/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel6, VisitaNivel6, testing::ValuesIn(GuionesDe("tests/data/nivel6")),
                         [](const auto& info) { return info.param; });

}  // namespace
