// Every visit of the sniper rescue, played through a play script of tests/data/nivel12: the
// captain's talk, the three waves, and either the rescue and the flight to Nivel13 or the failure
// panel and the retries with more health for the soldier.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel12 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel12, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel12/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel12, VisitaNivel12, testing::ValuesIn(GuionesDe("tests/data/nivel12")),
                         [](const auto& info) { return info.param; });

}  // namespace
