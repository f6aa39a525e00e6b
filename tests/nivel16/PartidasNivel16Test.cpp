// The hammering job played through the play scripts of tests/data/nivel16: won on the first
// attempt, lost by two wrong blows, lost on time, and the time each new attempt of a run gets.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class PartidaNivel16 : public testing::TestWithParam<std::string> {};

TEST_P(PartidaNivel16, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel16/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel16, PartidaNivel16,
                         testing::ValuesIn(GuionesDe("tests/data/nivel16")),
                         [](const auto& info) { return info.param; });

}  // namespace
