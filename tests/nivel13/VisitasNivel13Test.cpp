// Every visit of the landing zone, played through a play script of tests/data/nivel13: the talk,
// the fight, and either the boarding and the take-off to Nivel14 or the failure panel.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel13 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel13, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel13/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel13, VisitaNivel13, testing::ValuesIn(GuionesDe("tests/data/nivel13")),
                         [](const auto& info) { return info.param; });

}  // namespace
