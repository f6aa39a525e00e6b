// The log file: every line there as soon as it is written, with its time; earlier runs' files
// kept; and a crash report with the log's end and the stack when the game dies of a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::log {
namespace {

namespace fs = std::filesystem;

// Opens the file afresh on each call, so it sees what has reached the disk by then. A file that
// can't be opened reads as an empty string, and a search in it then finds nothing.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders. The
    // crash test's forked child inherits this path already computed, so parent and child mean the
    // same files.
    folder_ = fs::temp_directory_path() / ("log-test-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // Replaces the file options before the folder goes, so later logging isn't aimed at a path
    // inside it.
    Configure({});
    fs::remove_all(folder_);
  }
  LogOptions FileOnly() const {
    LogOptions options;
    options.filePath = (folder_ / "game.log").string();
    options.console = false;
    return options;
  }
  fs::path folder_;
};

TEST_F(LogFile, EachLineIsInTheFileAtOnceWithItsTime) {
  Configure(FileOnly());
  Info("first line");
  Error("second line");
  // Read while the log is still configured, with no flush or close in between: a line held back in
  // a buffer would fail the test.
  const std::string text = ReadText(folder_ / "game.log");
  const std::regex stamped(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] first line\n)"
                           R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[error\] second line\n)");
  // regex_match must cover the whole text, so an extra line or heading fails too.
  EXPECT_TRUE(std::regex_match(text, stamped)) << text;
}

TEST_F(LogFile, EachRunStartsAFileAndKeepsTheLastRuns) {
  // With kKeptRuns at 5, say, 7 runs leave run 7 in game.log, run 6 in game.1.log and so on to run
  // 2 in game.5.log; run 1 is dropped and game.6.log must not exist.
  const int runs = static_cast<int>(kKeptRuns) + 2;
  for (int run = 1; run <= runs; ++run) {
    Configure(FileOnly());
    Info("run " + std::to_string(run));
  }
  Configure({});
  EXPECT_NE(ReadText(folder_ / "game.log").find("run " + std::to_string(runs)), std::string::npos);
  for (size_t back = 1; back <= kKeptRuns; ++back)
    EXPECT_NE(ReadText(folder_ / ("game." + std::to_string(back) + ".log"))
                  .find("run " + std::to_string(runs - back)),
              std::string::npos)
        << back;
  EXPECT_FALSE(fs::exists(folder_ / ("game." + std::to_string(kKeptRuns + 1) + ".log")));
}

// A child process logs and aborts; the parent reads what it left.
TEST_F(LogFile, AFatalSignalWritesTheLogEndAndTheStackToTheCrashReport) {
  const fs::path report = folder_ / "crash-report.txt";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LogOptions options = FileOnly();
    options.crashReportPath = report.string();
    Configure(options);
    for (int i = 0; i < 2000; ++i) Info("filler line " + std::to_string(i));
    Info("the last words");
    // Ends the child here, so it doesn't go on to run the parent's checks or TearDown.
    std::abort();
  }
  int status = 0;
  // Blocks until the child is gone, so the report is read only after its last write.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "status " << status;
  const std::string text = ReadText(report);
  EXPECT_NE(text.find("The game died of signal 6 (SIGABRT, an abort)"), std::string::npos) << text;
  EXPECT_NE(text.find("] [info] the last words\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("filler line 0\n"), std::string::npos) << "only the end of the log";
  const size_t stack = text.find("--- stack ---\n");
  ASSERT_NE(stack, std::string::npos) << text;
  // The heading's own line end counts as one, so at least three more must follow it.
  EXPECT_GT(std::count(text.begin() + stack, text.end(), '\n'), 3) << text;
  EXPECT_NE(ReadText(folder_ / "game.log").find("the last words"), std::string::npos);
}

}  // namespace
}  // namespace engine::log
