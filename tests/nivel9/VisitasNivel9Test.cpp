// Every play script of tests/data/nivel9, one test each: the story flags are set, the scene loads
// and the script plays it as a player would, checking what each step changes and the scene left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel9 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel9, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel9/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel9, VisitaNivel9, testing::ValuesIn(GuionesDe("tests/data/nivel9")),
                         [](const auto& info) { return info.param; });

}  // namespace
