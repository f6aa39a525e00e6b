/*
 * Checks the script parser without an engine: text goes through Parse, or files through ParseFile,
 * and the tests look at the resulting commands or at the PlayScriptError thrown. Good scripts are
 * checked field by field, because different kinds of command share slots such as path, paths, name
 * and numbers. Bad lines run from a table that pins the file, the line and part of the message.
 * The last tests write small script folders to check how one script plays another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/PlayScript.h"

namespace app {
namespace {

TEST(PlayScriptParse, ReadsEveryCommandWithItsValues) {
  PlayScript script = PlayScript::Parse(R"(# a comment line

wait 0.5            # 30 frames
frames 3
key tap Space
mouse click Right
mouse move 4 -2
touch begin 7 100 200
set /Player position 1 2.5 -3
set /Sign active true
call /Player AddSteps 3
call /Player Rename "two words # not a comment"
call /Player Stop
static Walker.created 4
expect field /Player Walker.Label hola
expect static Walker.created [1, 2]
dump end node /Player field /Player Walker.Steps static Walker.created
)",
                                        "inline.play");
  const auto& commands = script.Commands();
  // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(commands.size(), 15u);
  EXPECT_EQ(commands[0].kind, PlayCommandKind::Wait);
  // Seconds become frames at parse time: 0.5 s is 30 frames, so 60 frames a second.
  EXPECT_EQ(commands[0].frames, 30);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].text, "wait 0.5");
  EXPECT_EQ(commands[1].frames, 3);
  EXPECT_EQ(commands[2].kind, PlayCommandKind::KeyTap);
  EXPECT_EQ(commands[2].name, "Space");
  EXPECT_EQ(commands[3].button, 1);
  EXPECT_EQ(commands[4].numbers, (std::vector<float>{4, -2}));
  EXPECT_EQ(commands[5].touchId, 7);
  EXPECT_EQ(commands[6].numbers, (std::vector<float>{1, 2.5f, -3}));
  EXPECT_TRUE(commands[7].flag);
  EXPECT_EQ(std::get<int>(commands[8].argument), 3);
  EXPECT_EQ(std::get<std::string>(commands[9].argument), "two words # not a comment");
  // A call without an argument holds monostate, which sets it apart from an empty string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(commands[10].argument));
  EXPECT_EQ(commands[11].value, 4);
  EXPECT_EQ(commands[12].value, "hola");  // a bare word reads as a string
  EXPECT_EQ(commands[13].value, nlohmann::json::array({1, 2}));
  const auto& selectors = commands[14].selectors;
  // The mark name "end" is no selector; node and static take one word after them and field takes
  // two.
  ASSERT_EQ(selectors.size(), 3u);
  EXPECT_EQ(selectors[0].kind, DumpSelector::Kind::Node);
  EXPECT_EQ(selectors[1].path, "/Player");
  EXPECT_EQ(selectors[1].member.Text(), "Walker.Steps");
  EXPECT_EQ(selectors[2].member.className, "Walker");
}

// A fight's groups come before "guarding", which takes exactly one path after it.
TEST(PlayScriptParse, FightReadsItsGroupsAndWhoItGuards) {
  // The list is held by value, since the PlayScript it comes from is a temporary gone after this
  // statement.
  const auto commands = PlayScript::Parse("fight /A /B guarding /C\nfight /A", "f.play").Commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, PlayCommandKind::Fight);
  EXPECT_EQ(commands[0].paths, (std::vector<std::string>{"/A", "/B"}));
  EXPECT_EQ(commands[0].name, "/C");
  EXPECT_EQ(commands[1].paths, (std::vector<std::string>{"/A"}));
  EXPECT_EQ(commands[1].name, "");
  // In turn: no group, no path after guarding, no group before it, and one path too many. All four
  // give the same usage text.
  for (const char* bad :
       {"fight", "fight /A guarding", "fight guarding /C", "fight /A guarding /C /D"}) {
    SCOPED_TRACE(bad);
    try {
      PlayScript::Parse(bad, "f.play");
      ADD_FAILURE() << "parsed";
    } catch (const PlayScriptError& error) {
      EXPECT_NE(
          std::string(error.what()).find("f.play:1: usage: fight GROUP [GROUP...] [guarding PATH]"),
          std::string::npos)
          << error.what();
    }
  }
}

// An unquoted word takes the type it reads as, bool, int or float, and is otherwise a string.
// Quotes force a string, so "7" stays text while 2 becomes an int.
TEST(PlayScriptParse, CallArgumentsKeepTheirType) {
  PlayScript script = PlayScript::Parse(
      "call /A M true\ncall /A M 2\ncall /A M 2.5\ncall /A M word\ncall /A M \"7\"\n", "args");
  const auto& c = script.Commands();
  EXPECT_EQ(std::get<bool>(c[0].argument), true);
  EXPECT_EQ(std::get<int>(c[1].argument), 2);
  EXPECT_FLOAT_EQ(std::get<float>(c[2].argument), 2.5f);
  EXPECT_EQ(std::get<std::string>(c[3].argument), "word");
  EXPECT_EQ(std::get<std::string>(c[4].argument), "7");
}

// One bad script with the line of its error, counted from 1, and a fragment that the message must
// contain.
struct BadLine {
  const char* text;
  int line;
  const char* message;
};

class PlayScriptParseError : public ::testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptParseError, NamesFileLineAndProblem) {
  const BadLine& bad = GetParam();
  try {
    PlayScript::Parse(bad.text, "bad.play");
    // Without this a text that parsed would throw nothing and the test would pass unnoticed.
    FAIL() << "parsed: " << bad.text;
  } catch (const PlayScriptError& error) {
    EXPECT_EQ(error.File(), "bad.play");
    EXPECT_EQ(error.Line(), bad.line);
    EXPECT_NE(error.Message().find(bad.message), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("bad.play:" + std::to_string(bad.line) + ": "),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayScriptParseError,
    ::testing::Values(
        BadLine{"jump 3", 1, "unknown command 'jump'"},
        BadLine{"# ok\nwait soon", 2, "wait time must be a number"},
        BadLine{"wait -1", 1, "cannot be negative"}, BadLine{"frames 2.5", 1, "whole number"},
        BadLine{"wait", 1, "usage: wait SECONDS"}, BadLine{"key press E", 1, "down, up or tap"},
        BadLine{"key tap Spacebar", 1, "unknown key 'Spacebar'"},
        BadLine{"mouse click Centre", 1, "Left, Right or Middle"},
        BadLine{"mouse move 1", 1, "usage: mouse move DX DY"},
        BadLine{"touch begin one 1 2", 1, "touch id must be a whole number"},
        BadLine{"set /A position 1 2", 1, "usage: set PATH position X Y Z"},
        BadLine{"set /A active maybe", 1, "expected true or false"},
        BadLine{"set /A scale 1 1 1", 1, "usage: set PATH position"},
        BadLine{"call /A", 1, "usage: call PATH METHOD [ARG]"},
        BadLine{"static Walker 3", 1, "expected Class.field"},
        BadLine{"static Walker.created", 1, "usage: static Class.field VALUE"},
        BadLine{"expect colour /A red", 1, "expect needs active"},
        BadLine{"expect log \"unterminated", 1, "unterminated quoted text"},
        BadLine{"timescale -2", 1, "time scale cannot be negative"},
        BadLine{"input window", 1, "input takes device or direct"},
        BadLine{"dump m /Player", 1, "expected node, field or static"},
        BadLine{"dump m field /Player", 1, "dump field needs PATH Class.field"},
        BadLine{"walk /Cofre", 1, "usage: walk to PATH [until PROMPT | until scene NAME]"},
        BadLine{"run to /Cofre until", 1, "usage: run to PATH [until PROMPT | until scene NAME]"},
        BadLine{"use /Cofre", 1, "usage: use"}, BadLine{"talk", 1, "usage: talk PATH [PATH...]"},
        BadLine{"look /Cofre", 1, "usage: look at PATH"},
        BadLine{"follow /Linea /Panel until /Fin", 1, "usage: follow LINE on PANEL until PROMPT"},
        BadLine{"react /Corredor until /Meta when /Roca within 1 press", 1,
                "usage: react RUNNER until PROMPT when PATH within METRES"},
        BadLine{"react /C until /M when /Roca within cerca press Space", 1,
                "reach must be a number"},
        BadLine{"react /C until /M when /Roca within 0 press Space", 1,
                "reach must be above 0 metres"},
        BadLine{"click until /Fin", 1, "usage: click PATH [PATH...] [until PROMPT]"},
        BadLine{"steer /Carro over /Premio press /Soltar until /Gano", 1,
                "usage: steer MOVER over PATH and press CONTROL until PROMPT"},
        BadLine{"photograph", 1, "usage: photograph PATH"}));

// The mini-game acts keep each word where their goal reads it.
TEST(PlayScriptParse, MiniGameActsKeepTheirWords) {
  // The play delimiter is needed because the script holds )" after Clone, which would end a plain
  // raw string early.
  PlayScript script = PlayScript::Parse(R"play(follow /Linea on /Panel until /Fin
react /Corredor until "Explosion(Clone)" when /Enemigos/* within 1.1 press /Hud/Golpe when Roca within 1.4 press Space
click "Zapato(Clone)" /Cinta/Lata* until /Ganador
steer /Carro over /Maquina/0 and press /Soltar until /Gano
photograph /Huesos
)play",
                                        "acts.play");
  const auto& c = script.Commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].kind, PlayCommandKind::Follow);
  EXPECT_EQ(c[0].path, "/Linea");
  EXPECT_EQ(c[0].paths, (std::vector<std::string>{"/Panel"}));
  EXPECT_EQ(c[0].name, "/Fin");
  EXPECT_EQ(c[1].kind, PlayCommandKind::React);
  EXPECT_EQ(c[1].path, "/Corredor");
  EXPECT_EQ(c[1].name, "Explosion(Clone)");
  // Each when clause adds two paths, the thing to watch and the control to press, and one reach in
  // numbers. Clause i, from 0, is paths[2i], paths[2i + 1] and numbers[i]: clause 1 is Roca, Space
  // and 1.4.
  EXPECT_EQ(c[1].paths, (std::vector<std::string>{"/Enemigos/*", "/Hud/Golpe", "Roca", "Space"}));
  EXPECT_EQ(c[1].numbers, (std::vector<float>{1.1f, 1.4f}));
  EXPECT_EQ(c[2].kind, PlayCommandKind::ClickAway);
  EXPECT_EQ(c[2].paths, (std::vector<std::string>{"Zapato(Clone)", "/Cinta/Lata*"}));
  EXPECT_EQ(c[2].name, "/Ganador");
  EXPECT_EQ(c[3].kind, PlayCommandKind::Steer);
  EXPECT_EQ(c[3].path, "/Carro");
  EXPECT_EQ(c[3].paths, (std::vector<std::string>{"/Maquina/0", "/Soltar"}));
  EXPECT_EQ(c[3].name, "/Gano");
  EXPECT_EQ(c[4].kind, PlayCommandKind::Photograph);
  EXPECT_EQ(c[4].path, "/Huesos");
}

TEST(PlayScriptParse, UnreadableFileIsAnError) {
  EXPECT_THROW(PlayScript::ParseFile("tests/data/app/no-such.play"), PlayScriptError);
}

// A folder of scripts, written by the test: name -> text.
std::filesystem::path Scripts(const std::string& folder,
                              const std::vector<std::pair<std::string, std::string>>& files) {
  const auto root = std::filesystem::temp_directory_path() / folder;
  // Clears what an earlier run or case left, so a file meant to be missing really is.
  std::filesystem::remove_all(root);
  for (const auto& [name, text] : files) {
    // A stream won't create folders, so a name such as parts/a.play needs its parent made first.
    std::filesystem::create_directories((root / name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // anything parses it.
    std::ofstream(root / name) << text;
  }
  return root;
}

TEST(PlayScriptParse, PlayedScriptsRunInPlaceAndKeepTheirOwnFileAndLines) {
  // parts/a.play says "play b.play" and gets parts/b.play, so a name is resolved from the folder
  // of the script that plays it.
  const auto root =
      Scripts("played-scripts", {{"all.play", "wait 1\nplay parts/a.play\nframes 2\n"},
                                 {"parts/a.play", "key tap E\n\nplay b.play\n"},
                                 {"parts/b.play", "# the last part\nframes 3\n"}});
  const PlayScript script = PlayScript::ParseFile(root / "all.play");
  std::vector<std::tuple<std::string, int, std::string>> seen;
  for (const PlayCommand& command : script.Commands())
    seen.emplace_back(std::filesystem::path(command.file).lexically_relative(root).string(),
                      command.line, command.text);
  EXPECT_EQ(seen, (std::vector<std::tuple<std::string, int, std::string>>{
                      {"all.play", 1, "wait 1"},
                      {"parts/a.play", 1, "key tap E"},
                      {"parts/b.play", 2, "frames 3"},
                      {"all.play", 3, "frames 2"}}));
}

TEST(PlayScriptParse, APlayedScriptsErrorsNameItsFileAndLine) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string file;
    int line;
    std::string message;
  };
  // An error inside a played script names that script, while a missing one is blamed on the play
  // line that asked for it. The last case plays itself and stops at the nesting limit, which keeps
  // a cycle from running for ever.
  const std::vector<Case> cases = {
      {{{"all.play", "wait 1\nplay a.play\n"}, {"a.play", "frames 1\njump 3\n"}},
       "a.play",
       2,
       "unknown command 'jump'"},
      {{{"all.play", "\nplay missing.play\n"}}, "all.play", 2, "play missing.play: no such script"},
      {{{"all.play", "play\n"}}, "all.play", 1, "usage: play FILE"},
      {{{"all.play", "play all.play\n"}}, "all.play", 1, "nested more than 8 deep"},
  };
  for (const Case& bad : cases) {
    const auto root = Scripts("played-script-errors", bad.files);
    try {
      PlayScript::ParseFile(root / "all.play");
      ADD_FAILURE() << "parsed " << bad.message;
    } catch (const PlayScriptError& error) {
      EXPECT_EQ(std::filesystem::path(error.File()).filename(), bad.file) << error.what();
      EXPECT_EQ(error.Line(), bad.line) << error.what();
      EXPECT_NE(error.Message().find(bad.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace app
