/*
 * Runs DataFolder and BackgroundWriter against the real file system: how the root folder is
 * chosen, what a read refuses, and how a write either replaces a file whole or leaves the old one
 * in place. Tests that touch the disk take their own folder from ScratchFolder and often finish by
 * comparing a listing of it, which is where a stray temporary would show. Once FinishWritesOn has
 * given a folder a writer, a failed final replace reaches the writer's callback instead of the
 * return value, and a read or Flush waits for the writes queued before it. Two tests fork: one to
 * get the id of a process that has ended, one to kill a writer halfway.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// A fresh, empty folder per test under the suite's scratch folder.
fs::path ScratchFolder() {
  const char* base = std::getenv("GAME_DATA_DIR");
  const fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path() / "storage";
  // This is null while no test is running, so ScratchFolder may only be called from a test body.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name make the folder unique, so tests running side by side do not delete each
  // other's files.
  const fs::path folder = root / (std::string(info->test_suite_name()) + "." + info->name());
  // The folder is removed but not created again; a test that needs it before its first write has
  // to call create_directories.
  fs::remove_all(folder);
  return folder;
}

// The listing includes hidden names and subfolders but does not descend into them. Directory order
// is unspecified, hence the sort; names with a leading dot come before letters.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets environment variables for one scope and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
    // records that the variable was not set, which is different from being set to an empty string.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Going backwards matters when a name was set twice: from unset to "1" to "2" saves nullopt
    // and then "1", so the restore sets "1" first and unsets it last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataFolderTest, ChoosesFolderFromOverrideXdgOrHome) {
  struct Case {
    const char* overridePath;
    const char* xdg;
    const char* expectedData;
    const char* expectedConfig;
  };
  // An override is used as it stands, without Org/App below it. An empty override counts as none,
  // and a relative XDG path is passed over in favour of the folder under HOME.
  const Case cases[] = {
      {"/tmp/override", "/xdg", "/tmp/override", "/tmp/override"},
      {nullptr, "/xdg", "/xdg/Org/App", "/xdg/Org/App"},
      {"", "/xdg", "/xdg/Org/App", "/xdg/Org/App"},
      {nullptr, "relative/xdg", "/home/u/.local/share/Org/App", "/home/u/.config/Org/App"},
      {nullptr, nullptr, "/home/u/.local/share/Org/App", "/home/u/.config/Org/App"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.overridePath ? c.overridePath : "-") + " " + (c.xdg ? c.xdg : "-"));
    // Living inside the loop, it restores the variables before the next case. ScratchFolder reads
    // GAME_DATA_DIR too, so a value left behind would move the folders of later tests.
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/u");
    environment.Set("GAME_DATA_DIR", c.overridePath);
    environment.Set("GAME_CONFIG_DIR", c.overridePath);
    environment.Set("XDG_DATA_HOME", c.xdg);
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(DataFolder::UserData("Org", "App").Root(), c.expectedData);
    EXPECT_EQ(DataFolder::UserConfig("Org", "App").Root(), c.expectedConfig);
  }
}

TEST(DataFolderTest, LeadingSlashOfAFileNameIsIgnored) {
  const DataFolder folder("/data");
  // Joining with operator/ would drop "/data", because an absolute right-hand path replaces the
  // left one; PathOf has to strip the slash first.
  EXPECT_EQ(folder.PathOf("/datos.dat"), "/data/datos.dat");
  EXPECT_EQ(folder.PathOf("datos.dat"), "/data/datos.dat");
}

TEST(DataFolderTest, WritesIntoAMissingFolderAndReadsBack) {
  // Neither "nested" nor "deeper" exists, so the first write must create both levels.
  const fs::path root = ScratchFolder() / "nested" / "deeper";
  DataFolder folder(root);
  EXPECT_FALSE(folder.Exists("a.dat"));
  ASSERT_TRUE(folder.WriteAtomically("a.dat", Bytes("first")));
  ASSERT_TRUE(folder.WriteAtomically("/a.dat", Bytes("second, longer")));
  EXPECT_TRUE(folder.Exists("a.dat"));
  const auto read = folder.ReadAll("a.dat");
  ASSERT_TRUE(read) << read.ErrorMessage();
  EXPECT_EQ(read.Value(), Bytes("second, longer"));
  EXPECT_EQ(FileNames(root), std::vector<std::string>{"a.dat"});  // no temporary left behind
}

TEST(DataFolderTest, EmptyFileReadsAsNoBytes) {
  DataFolder folder(ScratchFolder());
  // A default string_view has a null data pointer as well as length 0.
  ASSERT_TRUE(folder.WriteAtomically("empty", std::string_view()));
  const auto read = folder.ReadAll("empty");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read.Value().empty());
}

TEST(DataFolderTest, FailuresNameTheFileAndTheReason) {
  const fs::path scratch = ScratchFolder();
  fs::create_directories(scratch);
  std::ofstream(scratch / "plain-file") << "x";
  // The parent of "sub" is a regular file, so creating the folder fails even for root, which a
  // test based on permissions could not rely on.
  DataFolder underFile(scratch / "plain-file" / "sub");
  DataFolder folder(scratch);

  const auto missing = folder.ReadAll("missing.dat");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.ErrorMessage(),
            "cannot read '" + (scratch / "missing.dat").string() + "': No such file or directory");

  const auto blocked = underFile.WriteAtomically("a.dat", Bytes("x"));
  ASSERT_FALSE(blocked);
  EXPECT_NE(blocked.ErrorMessage().find((scratch / "plain-file" / "sub" / "a.dat").string()),
            std::string::npos);
  EXPECT_NE(blocked.ErrorMessage().find("Not a directory"), std::string::npos)
      << blocked.ErrorMessage();

  const auto aside = folder.MoveAside("missing.dat");
  ASSERT_FALSE(aside);
  EXPECT_NE(aside.ErrorMessage().find("No such file or directory"), std::string::npos);
}

TEST(DataFolderTest, RefusesWhatIsNotARegularFileOfAtMostTheLimit) {
  const fs::path scratch = ScratchFolder();
  fs::create_directories(scratch / "folder");
  DataFolder folder(scratch);
  ASSERT_TRUE(folder.WriteAtomically("ten", Bytes("0123456789")));
  std::ofstream(scratch / "huge").close();
  // The 64-bit operand is needed: 20 << 30 is 21474836480, more than an int holds.
  fs::resize_file(scratch / "huge", std::uintmax_t{20} << 30);  // sparse: takes no space
  fs::create_symlink("/dev/zero", scratch / "zero");
  // A plain open of a pipe for reading blocks until someone writes, so a reader that did not guard
  // against this would hang here instead of failing.
  ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
  struct Case {
    const char* file;
    std::size_t limit;
    const char* message;  // empty: read
  };
  // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9. The link to
  // /dev/zero is judged by its target, which never runs out of bytes.
  const Case cases[] = {
      {"ten", 10, ""},
      {"ten", 9, "it holds more than 9 bytes"},
      {"huge", DataFolder::kMaxReadBytes, "it holds more than 1048576 bytes"},
      {"zero", DataFolder::kMaxReadBytes, "it is not a regular file"},
      {"pipe", DataFolder::kMaxReadBytes, "it is not a regular file"},
      {"folder", DataFolder::kMaxReadBytes, "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto read = folder.ReadAll(c.file, c.limit);
    if (*c.message == '\0') {
      ASSERT_TRUE(read) << read.ErrorMessage();
      EXPECT_EQ(read.Value().size(), 10u);
    } else {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.ErrorMessage(),
                "cannot read '" + (scratch / c.file).string() + "': " + c.message);
    }
  }
  fs::remove(scratch / "huge");
}

TEST(DataFolderTest, RemovesTheTemporariesOfWritersThatAreGone) {
  const fs::path scratch = ScratchFolder();
  DataFolder folder(scratch);
  const pid_t gone = ::fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // The child has been waited for by now. Before that it would still exist as a zombie, and its id
  // would still count as taken.
  const std::string left = ".datos.dat.tmp-" + std::to_string(gone) + "-3";
  const std::string running = ".datos.dat.tmp-" + std::to_string(::getpid()) + "-1";
  for (const std::string& name : {left, running, std::string("datos.dat"),
                                  std::string(".datos.dat.tmp-x-1"), std::string("a.tmp-1-1")})
    ASSERT_TRUE(folder.WriteAtomically(name, Bytes("x")));
  // Only the name with the id of an ended process goes. The others stay: this test's own id is
  // running, "x" is no process id, "a.tmp-1-1" lacks the leading dot, and datos.dat is an ordinary
  // file.
  EXPECT_EQ(folder.RemoveLeftoverTemporaries(), std::vector<std::string>{left});
  EXPECT_EQ(FileNames(scratch),
            (std::vector<std::string>{running, ".datos.dat.tmp-x-1", "a.tmp-1-1", "datos.dat"}));
  EXPECT_TRUE(DataFolder(scratch / "none").RemoveLeftoverTemporaries().empty());
}

TEST(DataFolderTest, FailedReplaceKeepsTheOldContentAndLeavesNoTemporary) {
  const fs::path scratch = ScratchFolder();
  DataFolder folder(scratch);
  // A non-empty folder in the target's place cannot be renamed over.
  fs::create_directories(scratch / "target" / "inside");
  // The replace is the last step, so the new content has already been written under a temporary
  // name, which the failed call must remove itself.
  const auto result = folder.WriteAtomically("target", Bytes("new"));
  ASSERT_FALSE(result);
  EXPECT_NE(result.ErrorMessage().find("cannot write '" + (scratch / "target").string() + "'"),
            std::string::npos)
      << result.ErrorMessage();
  EXPECT_EQ(FileNames(scratch), std::vector<std::string>{"target"});
  EXPECT_TRUE(fs::is_directory(scratch / "target" / "inside"));
}

// --- writes finished on a background writer

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(BackgroundWriterTest, WritesLandInOrderAndReadsSeeTheNewest) {
  const fs::path scratch = ScratchFolder();
  // Declared before the writer, so it is destroyed after it and the callback never refers to a
  // dead vector.
  std::vector<std::string> failures;
  auto writer = std::make_shared<BackgroundWriter>(
      [&](const std::string& message) { failures.push_back(message); });
  // Two folders share one writer, so their writes pass through the same queue alternately.
  DataFolder saves(scratch);
  DataFolder settings(scratch / "settings");
  saves.FinishWritesOn(writer);
  settings.FinishWritesOn(writer);
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(saves.WriteAtomically("save.dat", Bytes("round " + std::to_string(i))));
    ASSERT_TRUE(settings.WriteAtomically("prefs.json", Bytes("prefs " + std::to_string(i))));
  }
  // No flush asked for: a read waits for the writes handed over.
  EXPECT_EQ(Text(saves.ReadAll("save.dat").Value()), "round 199");
  EXPECT_EQ(Text(settings.ReadAll("prefs.json").Value()), "prefs 199");
  EXPECT_EQ(FileNames(scratch), (std::vector<std::string>{"save.dat", "settings"}));
  EXPECT_TRUE(failures.empty());
}

TEST(BackgroundWriterTest, FinishesEveryQueuedWriteWhenItGoes) {
  const fs::path scratch = ScratchFolder();
  {
    DataFolder folder(scratch);
    folder.FinishWritesOn(std::make_shared<BackgroundWriter>(nullptr));
    for (int i = 0; i < 50; ++i)
      ASSERT_TRUE(folder.WriteAtomically("save.dat", Bytes("round " + std::to_string(i))));
  }  // the folder held the last reference to the writer
  // A plain stream does not wait for queued writes as ReadAll does, so finding round 49 here shows
  // that the writer emptied its queue before it was destroyed.
  std::ifstream file(scratch / "save.dat");
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "round 49");
  EXPECT_EQ(FileNames(scratch), std::vector<std::string>{"save.dat"});
}

TEST(BackgroundWriterTest, AFailedReplaceIsReportedAndKeepsWhatWasThere) {
  const fs::path scratch = ScratchFolder();
  std::vector<std::string> failures;
  auto writer = std::make_shared<BackgroundWriter>(
      [&](const std::string& message) { failures.push_back(message); });
  DataFolder folder(scratch);
  folder.FinishWritesOn(writer);
  // A non-empty folder in the target's place cannot be renamed over.
  fs::create_directories(scratch / "target" / "inside");
  // True only means that the write was handed over; the replace fails later, on the writer.
  EXPECT_TRUE(folder.WriteAtomically("target", Bytes("new")));
  // The callback has run once Flush returns, so the failures can be checked from here on.
  folder.Flush();
  ASSERT_EQ(failures.size(), 1u);
  // rfind with position 0 can only match at the start, which makes this a "begins with" check.
  EXPECT_EQ(failures[0].rfind("cannot write '" + (scratch / "target").string() + "': ", 0), 0u)
      << failures[0];
  EXPECT_EQ(FileNames(scratch), std::vector<std::string>{"target"});
  EXPECT_TRUE(fs::is_directory(scratch / "target" / "inside"));
  // What fails before the hand-over still fails in the call, as without a writer.
  DataFolder underFile(scratch / "target" / "inside" / "x");
  // Turning x into a regular file makes it useless as a folder, an error found before anything is
  // queued.
  std::ofstream(scratch / "target" / "inside" / "x") << "a file";
  underFile.FinishWritesOn(writer);
  EXPECT_FALSE(underFile.WriteAtomically("a.dat", Bytes("new")));
}

TEST(DataFolderTest, KilledWriterLeavesOldOrNewContentNeverAMix) {
  const fs::path scratch = ScratchFolder();
  DataFolder folder(scratch);
  // Length and letter both differ between the two contents, so a mix or a cut-off file equals
  // neither. The larger is 1048576 bytes, exactly kMaxReadBytes, which a read still accepts.
  const std::vector<std::uint8_t> first(1 << 20, 'a');
  const std::vector<std::uint8_t> second(1 << 19, 'b');
  ASSERT_TRUE(folder.WriteAtomically("save.dat", first));
  for (int round = 0; round < 10; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end, so the child never runs the test code below; only SIGKILL stops it,
      // and that leaves it no chance to clean up.
      for (int i = 0;; ++i) folder.WriteAtomically("save.dat", i % 2 ? first : second);
    }
    // The delay grows from 5 to 68 milliseconds over the ten rounds, so the kill lands at
    // different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto read = folder.ReadAll("save.dat");
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_TRUE(read.Value() == first || read.Value() == second) << "size " << read.Value().size();
  }
}

TEST(DataFolderTest, MovesADamagedFileAsideUnderANewName) {
  const fs::path scratch = ScratchFolder();
  DataFolder folder(scratch);
  ASSERT_TRUE(folder.WriteAtomically("datos.dat", Bytes("broken")));
  const auto first = folder.MoveAside("datos.dat");
  ASSERT_TRUE(first) << first.ErrorMessage();
  EXPECT_FALSE(folder.Exists("datos.dat"));
  // The stamp of 8 and 6 digits is required of the first name only; a second file set aside in the
  // same second may need a different ending.
  EXPECT_TRUE(std::regex_match(first.Value().filename().string(),
                               std::regex(R"(datos\.dat\.damaged-\d{8}-\d{6})")))
      << first.Value();
  EXPECT_EQ(first.Value().parent_path(), scratch);

  // A second damaged file within the same second must not overwrite the first.
  ASSERT_TRUE(folder.WriteAtomically("datos.dat", Bytes("broken again")));
  const auto second = folder.MoveAside("datos.dat");
  ASSERT_TRUE(second);
  EXPECT_NE(second.Value(), first.Value());
  EXPECT_EQ(DataFolder(scratch).ReadAll(first.Value().filename().string()).Value(),
            Bytes("broken"));
  EXPECT_EQ(DataFolder(scratch).ReadAll(second.Value().filename().string()).Value(),
            Bytes("broken again"));
}

TEST(DataFolderTest, DeleteRemovesAndToleratesAMissingFile) {
  DataFolder folder(ScratchFolder());
  ASSERT_TRUE(folder.WriteAtomically("a", Bytes("x")));
  EXPECT_TRUE(folder.Delete("a"));
  EXPECT_FALSE(folder.Exists("a"));
  // Deleting a file that is already gone counts as success, so callers need not check Exists
  // first.
  EXPECT_TRUE(folder.Delete("a"));
}

}  // namespace
}  // namespace engine
