// The first-person test scene played end to end by tests/data/firstperson/PruebaFPS.play
// through the play-script runner; the same script replays in a window with its screenshots.
#include <fstream>
#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "tests/firstperson/FirstPersonFixture.h"

namespace {

constexpr const char* kScript = "tests/data/firstperson/PruebaFPS.play";

// The script without its screenshot lines (they need a window); line numbers stay the same.
app::PlayScript WithoutScreenshots() {
  std::ifstream file(kScript);
  std::string text;
  for (std::string line; std::getline(file, line);)
    text += (line.starts_with("screenshot ") ? "# " : "") + line + "\n";
  return app::PlayScript::Parse(text, kScript);
}

class FirstPersonPlayTest : public FirstPersonTest {};

TEST_F(FirstPersonPlayTest, PlayScriptRunsToItsEnd) {
  app::PlayScriptRunner runner(engine, WithoutScreenshots());
  try {
    while (runner.BeforeFrame()) engine.RunFrame(app::PlayScript::kFrameSeconds);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_TRUE(runner.Finished());
}

}  // namespace
