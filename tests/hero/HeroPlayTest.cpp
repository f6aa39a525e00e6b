// The hero test scene played end to end by tests/data/hero/Heroe.play through the play-script
// runner: walking with keys, one interact press on two objects, the radio's panel, the
// neighbour's bubble and the street door's fade.
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/hero/HeroFixture.h"

namespace {

class HeroPlayTest : public HeroTest {};

TEST_F(HeroPlayTest, PlayScriptRunsToItsEnd) {
  app::PlayScriptRunner runner(engine, app::PlayScript::ParseFile("tests/data/hero/Heroe.play"));
  try {
    while (runner.BeforeFrame()) engine.RunFrame(app::PlayScript::kFrameSeconds);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(runner.Finished());
}

}  // namespace
