// Every visit of the hero's home, played through a play script of tests/data/nivel1: the story
// flags are set, the scene loads, and the hero walks, presses interact and reads the texts as a
// player would; the script checks objectives, missions, saves and the scene left.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel1 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel1, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel1/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel1, VisitaNivel1, testing::ValuesIn(GuionesDe("tests/data/nivel1")),
                         [](const auto& info) { return info.param; });

}  // namespace
