// The last scene played through tests/data/nivel20/Final.play: it is recorded as the last level
// visited, and "continue" in the menu of a new run of the application returns to it.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

TEST(FinalNivel20, ContinuarVuelveALaUltimaEscena) {
  JugarGuion("tests/data/nivel20/Final.play");
}

}  // namespace
