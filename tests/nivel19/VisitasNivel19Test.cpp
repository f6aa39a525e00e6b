// Every visit of the square, played through a play script of tests/data/nivel19: the scene loads,
// the opening cut-scene runs, and the hero talks, flies the drone and leaves as a player would.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel19 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel19, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel19/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel19, VisitaNivel19, testing::ValuesIn(GuionesDe("tests/data/nivel19")),
                         [](const auto& info) { return info.param; });

}  // namespace
