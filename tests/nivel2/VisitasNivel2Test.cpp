// Every visit of the farm and the street, played through a play script of tests/data/nivel2:
// the story flags are set, the scene loads, and the hero walks, presses interact and reads the
// farmer's pages as a player would; the script checks objectives, missions, saves and the scene
// left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel2 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel2, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel2/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel2, VisitaNivel2, testing::ValuesIn(GuionesDe("tests/data/nivel2")),
                         [](const auto& info) { return info.param; });

}  // namespace
