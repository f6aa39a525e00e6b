// The last scene played through tests/data/nivel20/Final.play: it is recorded as the last level
// visited, and "continue" in the menu of a new run of the application returns to it.
#include <gtest/gtest.h>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

TEST(FinalNivel20, ContinuarVuelveALaUltimaEscena) {
  MundoDePrueba mundo;
  app::PlayScriptRunner guion(mundo.Motor(),
                              app::PlayScript::ParseFile("tests/data/nivel20/Final.play"));
  try {
    while (guion.BeforeFrame()) mundo.Frames(1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(guion.Finished());
}

}  // namespace
