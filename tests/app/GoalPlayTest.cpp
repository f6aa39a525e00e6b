#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/EngineModules.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// The Goals scene of tests/data/app: a hero that walks by W/A/S/D and turns only by a mouse
// drag, a wall between it and a chest, a walled-in crate and two bubbles.
class GoalPlay : public ::testing::Test {
 protected:
  GoalPlay() : engine_(engine::EngineOptions{"tests/data/app"}) {
    engine::ClassRegistry::Global().ResetStatics();
    const char* dataDir = std::getenv("GAME_DATA_DIR");
    std::filesystem::path folder = dataDir ? dataDir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    InstallEngineModules(engine_, folder);
    EXPECT_TRUE(engine_.LoadSceneNow("Goals"));
  }

  // The error of the line that failed, or "".
  std::string Play(const std::string& text) {
    try {
      PlayScriptRunner runner(engine_, PlayScript::Parse(text, "goals.play"));
      while (runner.BeforeFrame()) engine_.RunFrame(PlayScript::kFrameSeconds);
    } catch (const PlayScriptError& error) {
      return error.what();
    }
    return "";
  }

  float FlatDistance(const std::string& a, const std::string& b) const {
    const engine::Vec3 d =
        engine_.FindNode(a, true)->Position() - engine_.FindNode(b, true)->Position();
    return std::hypot(d.x, d.z);
  }

  engine::Engine engine_;
};

TEST_F(GoalPlay, WalksAroundTheWallUntilThePromptShowsOrWithinReach) {
  struct Case {
    const char* script;
    float farthest;  // from the chest's centre, flat: reach counts from its corners
  };
  for (const Case& c :
       {Case{"walk to /Cofre until /Hud/Aviso\nexpect active /Hud/Aviso true", 1.3f},
        Case{"walk to /Cofre", 1.0f + 0.43f}, Case{"run to /Cofre", 1.0f + 0.43f}}) {
    SCOPED_TRACE(c.script);
    ASSERT_TRUE(engine_.LoadSceneNow("Goals"));
    EXPECT_EQ(Play(c.script), "");
    EXPECT_LT(FlatDistance("/Heroe", "/Cofre"), c.farthest);
  }
}

TEST_F(GoalPlay, FollowsTheGoalWhereverItStands) {
  // The chest a metre and a half along the wall: the same line finds it there.
  EXPECT_EQ(Play("set /Cofre position 1.5 0.5 6.5\nwalk to /Cofre until /Hud/Aviso"), "");
  EXPECT_LT(FlatDistance("/Heroe", "/Cofre"), 1.3f);
}

TEST_F(GoalPlay, AnUnreachableGoalNamesTheSceneTheGoalAndWhereTheHeroStuck) {
  const std::string error = Play("wait 0.1\nwalk to /Encerrado");
  EXPECT_NE(error.find("goals.play:2: Goals: walk to /Encerrado: not reached after 40 s; the hero "
                       "got stuck at ("),
            std::string::npos)
      << error;
  EXPECT_NE(error.find(" m from it"), std::string::npos) << error;
  EXPECT_GT(FlatDistance("/Heroe", "/Encerrado"), 1.5f);  // it never got into the fence
}

TEST_F(GoalPlay, LooksAtATargetByDraggingTheView) {
  EXPECT_EQ(Play("look at /Encerrado"), "");
  const engine::Vec3 forward = engine_.FindNode("/Heroe/Vista")->Forward();
  const engine::Vec3 to =
      engine_.FindNode("/Encerrado")->Position() - engine_.FindNode("/Heroe/Vista")->Position();
  EXPECT_GT(forward.x * to.x + forward.y * to.y + forward.z * to.z,
            std::cos(3.5f / 57.3f) * std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z));
}

TEST_F(GoalPlay, TalksThroughBubblesByTheirButtonOrBySpace) {
  EXPECT_EQ(Play(R"(
set /Hud/Burbuja active true
talk /Hud/Burbuja
expect active /Hud/Burbuja false
set /Hud/Panel active true
talk /Hud/Burbuja /Hud/Panel
expect active /Hud/Panel false
)"),
            "");
  // Nothing to talk through: the talk fails instead of waiting for ever.
  EXPECT_NE(Play("talk /Hud/Burbuja")
                .find("goals.play:1: Goals: talk /Hud/Burbuja: nothing to talk "
                      "through showed in 10 s"),
            std::string::npos);
}

TEST_F(GoalPlay, FliesByTurningKeysToTheGoalBehind) {
  ASSERT_TRUE(engine_.LoadSceneNow("Flight"));
  EXPECT_EQ(Play("fly to /Baliza until /Hud/Encima\nexpect active /Hud/Encima true"), "");
  EXPECT_LT(FlatDistance("/Planeador", "/Baliza"), 1.0f);
  EXPECT_FLOAT_EQ(engine_.FindNode("/Planeador")->Position().y, 3.0f);
}

// The Acts scene: a line asks for "Hardest", "Hardest", "Hard", "Soft", "Hard" in turn from
// controls labelled Hard, Hardest and Soft; after each right press a cover hides them a while.
TEST_F(GoalPlay, FollowsTheLineOnePressPerRequestByTheLongestLabelItNames) {
  ASSERT_TRUE(engine_.LoadSceneNow("Acts"));
  EXPECT_EQ(Play("follow /Hud/Linea on /Hud/Panel until /Hud/Hecho\n"
                 "expect field /Instructor Instructor.Right 5\n"
                 "expect field /Instructor Instructor.Wrong 0"),
            "");
}

TEST_F(GoalPlay, AMiniGameGoalNotReachedSaysWhatItSawLast) {
  struct Case {
    const char* scene;
    const char* script;
    const char* message;
  };
  for (const Case& c : {
           Case{"Acts",
                "set /Hud/Tapa active true\nfollow /Hud/Linea on /Hud/Panel until /Hud/Hecho",
                "goals.play:2: Acts: follow /Hud/Linea on /Hud/Panel until /Hud/Hecho: not done "
                "after 120 s; 0 taps; the line reads 'Press: Hardest', naming 'Hardest', whose "
                "control is covered"},
           Case{"Goals", "photograph /Cofre",
                "goals.play:1: Goals: photograph /Cofre: not done after 10 s; 0 taps; 1 answer to "
                "'/Cofre', 0 of them in view: Cofre behind Muro"},
           Case{"Goals", "click /Encerrado until /Hud/Aviso",
                "goals.play:1: Goals: click /Encerrado until /Hud/Aviso: not done after 90 s; 0 "
                "clicks; 1 to click, 0 of them in view: Encerrado off the screen"},
       }) {
    SCOPED_TRACE(c.script);
    ASSERT_TRUE(engine_.LoadSceneNow(c.scene));
    EXPECT_EQ(Play(c.script), c.message);
  }
}

}  // namespace
}  // namespace app
