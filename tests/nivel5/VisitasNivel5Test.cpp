// Both rides of the school bus, played through a play script of tests/data/nivel5: the story
// flags are set, the scene loads and runs without the player; the script checks the cameras, the
// sounds, the bus and the scene the ride leads to.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel5 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel5, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel5/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel5, VisitaNivel5, testing::ValuesIn(GuionesDe("tests/data/nivel5")),
                         [](const auto& info) { return info.param; });

}  // namespace
