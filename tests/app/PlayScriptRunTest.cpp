/*
 * Runs whole scripts against a real engine and compares what the game did with what was expected.
 * The fixture loads the Walk scene; Play then steps the engine by a fixed frame time until the
 * runner has no more to do, and the results come back as a dump, in memory and in a file. Failures
 * while playing surface as PlayScriptError, checked by a table of failing lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/EngineModules.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// The Walk scene of tests/data/app with every module installed, played a script at a time.
class PlayScriptRun : public ::testing::Test {
 protected:
  // The class registry is global and outlives each engine, so its statics are reset first;
  // otherwise counts such as Walker.created would carry over from earlier tests in the process.
  PlayScriptRun() : engine_(engine::EngineOptions{"tests/data/app"}) {
    engine::ClassRegistry::Global().ResetStatics();
    const char* dataDir = std::getenv("GAME_DATA_DIR");
    std::filesystem::path folder = dataDir ? dataDir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    InstallEngineModules(engine_, folder);
    // Named after the running test, so tests that share the folder don't overwrite each other's
    // dump.
    dumpFile_ =
        folder / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  ".dump.json");
    // Keeps a dump from an earlier run from being read as this one's.
    std::filesystem::remove(dumpFile_);
    EXPECT_TRUE(engine_.LoadSceneNow("Walk"));
  }

  // Keeps the runner in a member because the returned reference comes from it. Another Play
  // replaces the runner but not the engine, so read a dump before playing again, and expect the
  // scene and its state to carry on.
  const StateDump& Play(const std::string& text) {
    runner_ = std::make_unique<PlayScriptRunner>(engine_, PlayScript::Parse(text, "test.play"),
                                                 PlayRunOptions{dumpFile_});
    while (runner_->BeforeFrame()) engine_.RunFrame(PlayScript::kFrameSeconds);
    return runner_->Dump();
  }

  nlohmann::json DumpOnDisk() const {
    std::ifstream stream(dumpFile_);
    return nlohmann::json::parse(stream);
  }

  // Declared before runner_, so it is destroyed after the runner that was built on it.
  engine::Engine engine_;
  std::filesystem::path dumpFile_;
  std::unique_ptr<PlayScriptRunner> runner_;
};

TEST_F(PlayScriptRun, ReplaysInputAndChangesAndDumpsTheState) {
  // Frames add up as 30 + 2 + 3 + 1 + 2 + 1 + 1 = 40 before time stops, and the 10 paused frames
  // bring the second mark to 50. Commands such as call, set and static take no frame of their own.
  const StateDump& dump = Play(R"(
wait 0.5                   # the walker does 6 units a second: x = 3 after 30 frames
dump walked node /Player
key tap Space              # down in frame 31, up in frame 32
frames 2
key down Space             # held for frames 33 to 35
frames 3
key up Space
frames 1
mouse click Left
frames 2
touch begin 1 10 10        # a touch also presses the primary mouse button
frames 1
touch end 1 10 10
frames 1
call /Player AddSteps 4
call /Player Rename "adiós"
call /Player Announce
set /Sign active true
set /Group position 0 0 0
static Walker.created 9
expect position /Group/Child 1 0 0
expect active /Sign true
expect field /Player Walker.Steps 4
expect field /Player Walker.Label "adiós"
expect static Walker.created 9
expect log "Player says adiós"
timescale 0
frames 10                  # no game time passes: the walker stays put
dump paused node /Player field /Player Walker.Jumps field /Player Walker.SpaceHeldFrames field /Player Walker.Clicks field /Player Walker.Touches static Walker.created
timescale 1
load Second
expect scene Second
expect exists /Sign false
dump second
)");
  const nlohmann::json& marks = dump.Json()["marks"];
  ASSERT_EQ(marks.size(), 3u);

  EXPECT_EQ(marks[0]["mark"], "walked");
  EXPECT_EQ(marks[0]["frame"], 30);
  EXPECT_NEAR(marks[0]["nodes"]["/Player"]["position"][0].get<double>(), 3.0, 1e-4);

  const nlohmann::json& paused = marks[1];
  EXPECT_EQ(paused["frame"], 50);
  // 40 frames of movement at 6 / 60 = 0.1 units each; the paused ones add nothing.
  EXPECT_NEAR(paused["nodes"]["/Player"]["position"][0].get<double>(), 4.0, 1e-4);
  EXPECT_EQ(paused["fields"]["/Player Walker.Jumps"], 2);
  // One frame from the tap and three from the longer hold.
  EXPECT_EQ(paused["fields"]["/Player Walker.SpaceHeldFrames"], 4);
  EXPECT_EQ(paused["fields"]["/Player Walker.Clicks"], 2);
  EXPECT_EQ(paused["fields"]["/Player Walker.Touches"], 1);
  EXPECT_EQ(paused["statics"]["Walker.created"], 9);

  const nlohmann::json& second = marks[2];
  EXPECT_EQ(second["scene"], "Second");
  EXPECT_EQ(second["nodes"].size(), 1u);
  EXPECT_EQ(second["nodes"]["/Player"]["position"], nlohmann::json::array({0.0, 5.0, 0.0}));
  // The script set 9 and loading Second created one more Walker, so the static outlives the scene
  // change.
  EXPECT_EQ(engine::ClassRegistry::Global().Find("Walker")->FindStatic("created")->write(), 10);

  EXPECT_EQ(DumpOnDisk(), dump.Json());
}

TEST_F(PlayScriptRun, FailedCheckKeepsTheMarksMadeBefore) {
  EXPECT_THROW(Play("dump first node /Player\nexpect scene Elsewhere\ndump never\n"),
               PlayScriptError);
  nlohmann::json onDisk = DumpOnDisk();
  ASSERT_EQ(onDisk["marks"].size(), 1u);
  EXPECT_EQ(onDisk["marks"][0]["mark"], "first");
}

#if GAME_HAS_UI
TEST_F(PlayScriptRun, PressesHudButtonsByPathAndByPointer) {
  // The press, the tap and the first click each reach the button once, and the click at 10 10
  // misses it, so Steps ends at 3.
  const StateDump& dump = Play(R"(
load Hud
press /Hud/Paso            # 1
touch begin 3 150 125      # a tap on the button: 2
frames 1
touch end 3 150 125
frames 1
mouse at 150 120           # a click on it: 3
mouse click Left
frames 2
mouse at 10 10             # a click beside it
mouse click Left
frames 2
dump hud field /Player Walker.Steps
)");
  EXPECT_EQ(dump.Json()["marks"][0]["fields"]["/Player Walker.Steps"], 3);
  try {
    Play("press /Hud/Cartel\n");
    FAIL() << "pressed a node without a widget";
  } catch (const PlayScriptError& error) {
    EXPECT_EQ(error.Line(), 1);
    EXPECT_NE(error.Message().find("cannot press '/Hud/Cartel'"), std::string::npos);
  }
}
#endif

struct FailingLine {
  const char* text;
  const char* message;
};

// PlayScriptRun is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class PlayScriptRunFailure : public PlayScriptRun,
                             public ::testing::WithParamInterface<FailingLine> {};

// Each case runs a frame first, so the failing command is on line 2.
TEST_P(PlayScriptRunFailure, NamesFileLineAndWhatIsWrong) {
  try {
    Play(std::string("frames 1\n") + GetParam().text + "\n");
    FAIL() << "ran: " << GetParam().text;
  } catch (const PlayScriptError& error) {
    EXPECT_EQ(error.File(), "test.play");
    EXPECT_EQ(error.Line(), 2);
    EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.what();
  }
}

// The rows rely on the Walk scene as loaded: /Sign inactive, one Walker created, its Speed 6. The
// fixture is built anew for each row, so no row sees another's changes.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayScriptRunFailure,
    ::testing::Values(
        FailingLine{"expect active /Sign true", "expected '/Sign' active true, it is false"},
        FailingLine{"expect active /Nobody true", "no node '/Nobody'"},
        FailingLine{"expect exists /Player false", "expected '/Player' to be gone"},
        FailingLine{"expect scene Nivel1", "expected scene 'Nivel1', the active scene is 'Walk'"},
        FailingLine{"expect position /Player 5 0 0", "expected '/Player' at [5.0,0.0,0.0]"},
        FailingLine{"expect field /Player Walker.Speed 5", "expected Walker.Speed = 5, it is 6.0"},
        FailingLine{"expect field /Player Walker.Nope 1", "Walker has no registered field 'Nope'"},
        FailingLine{"expect field /Sign Walker.Speed 1", "node '/Sign' has no Walker"},
        FailingLine{"expect static Walker.created 0", "expected Walker.created = 0, it is 1"},
        FailingLine{"expect log \"never said\"", "expected a log line containing \"never said\""},
        FailingLine{"call /Player Jump", "no script on '/Player' has a method 'Jump'"},
        FailingLine{"call /Player AddSteps \"x\"", "does not take an argument of that type"},
        FailingLine{"set /Nobody active true", "no node '/Nobody'"},
        FailingLine{"static Nobody.count 1", "no registered class 'Nobody'"},
        FailingLine{"static Walker.nothing 1", "Walker has no registered static 'nothing'"},
        FailingLine{"static Walker.created \"text\"", "cannot set Walker.created to \"text\""},
        FailingLine{"load Nivel7", "scene 'Nivel7' is not in the build list"},
        FailingLine{"input device", "input device: no window in this run (replay with --window)"},
        FailingLine{"dump m field /Player Walker.Nope",
                    "dump 'm': Walker has no registered field"}));

}  // namespace
}  // namespace app
