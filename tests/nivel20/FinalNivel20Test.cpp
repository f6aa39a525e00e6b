// The last scene played through play scripts of tests/data/nivel20: it is recorded as the last
// level visited, so "continue" in the menu of a new run of the application returns to it; and its
// gate leads home, after which "continue" returns home instead.
#include <gtest/gtest.h>

#include "tests/hud/GuionesDeVisita.h"

namespace {

TEST(FinalNivel20, ContinuarVuelveALaUltimaEscena) {
  JugarGuion("tests/data/nivel20/Final.play");
}

TEST(FinalNivel20, LaSalidaDelParqueLlevaACasa) {
  JugarGuion("tests/data/nivel20/VueltaACasa.play");
}

}  // namespace
