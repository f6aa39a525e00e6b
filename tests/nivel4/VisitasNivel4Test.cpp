// The main paths of the sorting game, played through the play scripts of tests/data/nivel4: a
// run lost and retried, the fourth lost run that still lets the hero go, the message between the
// runs and the return to the shop, and the errors and their marks.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel4 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel4, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel4/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel4, VisitaNivel4, testing::ValuesIn(GuionesDe("tests/data/nivel4")),
                         [](const auto& info) { return info.param; });

}  // namespace
