// Every visit of the trader's room, played through the play scripts of tests/data/nivel8: the
// refusals before the story allows the key, the key handed over and the way out, and how the
// room is set up from the story flags and the side missions.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel8 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel8, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel8/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel8, VisitaNivel8, testing::ValuesIn(GuionesDe("tests/data/nivel8")),
                         [](const auto& info) { return info.param; });

}  // namespace
