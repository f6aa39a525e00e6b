// Every visit of the military base, played through a play script of tests/data/nivel11: the pizza
// search and the attack, the fight in first person and the helicopter, the side missions, the
// failure.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

class VisitaNivel11 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel11, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel11/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel11, VisitaNivel11, testing::ValuesIn(GuionesDe("tests/data/nivel11")),
                         [](const auto& info) { return info.param; });

}  // namespace
