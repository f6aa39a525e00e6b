// Every visit of the shop, played through a play script of tests/data/nivel3: the story flags
// are set, the scene loads, and the hero walks to the counter, presses interact and reads the
// shopkeeper's pages as a player would; the script checks the objective, the marker, the frozen
// hero and the scene left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel3 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel3, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel3/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel3, VisitaNivel3, testing::ValuesIn(GuionesDe("tests/data/nivel3")),
                         [](const auto& info) { return info.param; });

}  // namespace
