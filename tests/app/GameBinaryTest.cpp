// Runs the game executable as a subprocess: options, exit codes and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// The exit code stays -1 if the command could not be started or did not exit normally, which no
// real exit status, 0 to 255, can be mistaken for.
struct Outcome {
  int exitCode = -1;
  std::string output;
};

// Runs a command through the shell and collects what it writes to standard output. The string is a
// shell line, so redirections and variables work in it, but a path with spaces would be split into
// several arguments.
Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer{};
  // Reads to the end of the output before pclose waits for the process; waiting first could hang,
  // with the child blocked on a full pipe.
  while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
    outcome.output.append(buffer.data(), read);
  int status = pclose(pipe);
  // WEXITSTATUS has a meaning only after a normal exit.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

Outcome RunGame(const std::string& arguments) {
  // Standard error is merged into the pipe, so a test finds a message whichever stream the game
  // wrote it to.
  return RunCommand(std::string(GAME_BINARY) + " " + arguments + " 2>&1");
}

// Gives a path in a folder that is not removed afterwards, so files survive from one run to the
// next. A test that checks a file written by the game deletes the old one first.
std::filesystem::path Scratch(const std::string& name) {
  const char* dataDir = std::getenv("GAME_DATA_DIR");
  std::filesystem::path folder =
      (dataDir ? std::filesystem::path(dataDir) : std::filesystem::temp_directory_path()) /
      "binary";
  std::filesystem::create_directories(folder);
  return folder / name;
}

std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
  std::filesystem::path file = Scratch(name);
  std::ofstream(file) << text;
  return file;
}

struct Case {
  const char* name;
  std::string arguments;
  int exitCode;  // -1: any non-zero code
  const char* output;
  // The file is named after the case, which is why the expected messages contain names such as
  // "FailingCheck.play:2".
  const char* script = nullptr;  // when set: written to <name>.play and passed with --play
};

// GoogleTest uses this to show the parameter in its reports, in place of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name << ": game " << c.arguments;
}

class GameBinary : public ::testing::TestWithParam<Case> {};

TEST_P(GameBinary, ExitsWithTheRightCodeAndMessage) {
  const Case& c = GetParam();
  std::string arguments = c.arguments;
  if (c.script)
    arguments += " --play " + WriteScript(std::string(c.name) + ".play", c.script).string();
  Outcome outcome = RunGame(arguments);
  if (c.exitCode < 0)
    EXPECT_NE(outcome.exitCode, 0) << outcome.output;
  else
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
  // Checked together with the code, so a run that fails for another reason does not pass as the
  // expected failure.
  EXPECT_NE(outcome.output.find(c.output), std::string::npos) << outcome.output;
}

// The space at the end lets options be appended directly. The path is relative, so the tests must
// run from the repository root.
const std::string kExample = "--content docs/example ";

// An unknown scene exits with 1 and a failed or malformed script with 3; bad options only need a
// non-zero code. With --diagnostics, frame 2 is at 2/60 s, printed as 0.033333. Both script cases
// fail on their second line, which shows that lines are counted from 1 and that the comment line
// counts too.
INSTANTIATE_TEST_SUITE_P(
    Table, GameBinary,
    ::testing::Values(
        Case{"Help", "--help", 0, "--play"},
        Case{"BadOption", "--no-such-option", -1, "--no-such-option"},
        Case{"MissingPlayFile", "--play tests/data/app/missing.play", -1, "missing.play"},
        Case{"UnknownScene", kExample + "--headless --scene Nowhere", 1,
             "cannot load scene 'Nowhere': it is not in the build list (Street, Park)"},
        Case{"WindowAndHeadless", kExample + "--headless --window", -1, "--window"},

        Case{"FrameLimit", kExample + "--headless --frames 12", 0, "stopped after 12 frames"},
        Case{"SafeArea", kExample + "--headless --frames 1 --safe-area 120,0,60,40", 0,
             "safe area: insets left 120, top 0, right 60, bottom 40 pixels"},
        Case{"SafeAreaNeedsFourInsets", kExample + "--headless --safe-area 120,0", -1,
             "--safe-area"},
        Case{"SafeAreaRefusesANegativeInset", kExample + "--headless --safe-area 120,0,-6,40", -1,
             "--safe-area"},
        Case{"Diagnostics", kExample + "--headless --frames 2 --diagnostics", 0,
             "frame 2 t=0.033333 scene=Street activeNodes=9"},
        Case{"FailingCheck", kExample, 3, "FailingCheck.play:2: expected scene 'Park'",
             "wait 0.1\nexpect scene Park\n"},
        Case{"MalformedScript", kExample, 3, "MalformedScript.play:2: unknown command 'hover'",
             "# x\nhover away\n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Asked for a window where none can open (no video driver), the game says so instead of playing
// headless.
TEST(GameBinaryWindow, RefusesToFallBackToHeadlessWhenAWindowWasAskedFor) {
  // Builds the command itself instead of using RunGame, because the variable has to stand before
  // the executable. Through env it applies to this one process and leaves the other tests alone.
  Outcome outcome = RunCommand("env SDL_VIDEODRIVER=no-such-driver " + std::string(GAME_BINARY) +
                               " " + kExample + "--window --frames 2 2>&1");
  EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("--window: no window could be opened"), std::string::npos)
      << outcome.output;
}

TEST(GameBinaryLog, GoesToTheFileAskedFor) {
  std::filesystem::path log = Scratch("run.log");
  // A log left by an earlier run could satisfy the check below even if this run wrote nothing.
  std::filesystem::remove(log);
  Outcome outcome = RunGame(kExample + "--headless --frames 1 --log-file " + log.string());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::ifstream stream(log);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("scene 'Street' loaded"), std::string::npos) << text;
}

TEST(GameBinaryExample, PlaysTheDocumentedExampleAndWritesItsDump) {
  std::filesystem::path dump = Scratch("example.dump.json");
  std::filesystem::remove(dump);
  Outcome outcome = RunGame(kExample + "--play docs/example/example.play --dump " + dump.string());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::ifstream stream(dump);
  nlohmann::json marks = nlohmann::json::parse(stream)["marks"];
  // Stops here if the count is wrong, since the lines below index the marks up to 2. Nodes in a
  // mark are keyed by their full path from the scene root.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[1]["nodes"]["/LampA/Bulb"]["active"], true);
  EXPECT_EQ(marks[2]["scene"], "Park");
  EXPECT_TRUE(marks[2]["nodes"].contains("/LampC/Bulb"));
}

}  // namespace

// A level that starts writes the main save; the save sub-command prints it as JSON, and refuses
// what is not a save with a message naming the file.
TEST(GameBinarySave, ShowPrintsTheRecordWrittenByALevelStart) {
  std::filesystem::path data = Scratch("save-data");
  // Clears the whole data folder, so the save read below can only come from this run.
  std::filesystem::remove_all(data);
  // Unlike the example runs above, this one passes no --content, so the game uses its default
  // content, where Nivel1 is a level.
  Outcome run = RunGame("--headless --scene Nivel1 --frames 3 --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Outcome shown = RunGame("save show " + (data / "datos.dat").string());
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  EXPECT_NE(shown.output.find("\"UltimoNivelVisitado\""), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("Nivel1"), std::string::npos) << shown.output;

  Outcome foreign = RunGame("save show " + (data / "game.log").string());
  EXPECT_EQ(foreign.exitCode, 1) << foreign.output;
  EXPECT_NE(foreign.output.find("game.log"), std::string::npos) << foreign.output;
}
