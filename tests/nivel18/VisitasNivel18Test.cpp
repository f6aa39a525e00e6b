// Every visit of the bank, played through a play script of tests/data/nivel18: the checkpoints
// are set or reached, the scene loads, and the hero walks, presses interact and reads the
// bubbles as a player would; the script checks objectives, names, missions, the end screens and
// the scene left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel18 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel18, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel18/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel18, VisitaNivel18, testing::ValuesIn(GuionesDe("tests/data/nivel18")),
                         [](const auto& info) { return info.param; });

}  // namespace
