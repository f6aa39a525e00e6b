/*
 * Runs a key-value preference store against real files on disk. Each test works in a folder named
 * after itself, which SetUp empties, and often opens a second store there to check what the first
 * one left in the file. Tests of bad input write the file first, then open the store and look at
 * the defaults, the copy set aside and the log. A LogCapture has to exist before the call whose
 * messages are checked, because it replaces the default logger only while it lives.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Routes the default spdlog logger into a string for one test.
class LogCapture {
 public:
  // The old logger is saved in the initialiser list, before the body replaces it.
  LogCapture() : previous_(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(stream_);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  }
  // The sink refers to stream_, so the old logger must be back before the members are destroyed;
  // otherwise later log calls would write to a dead stream.
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  std::string Text() const { return stream_.str(); }

 private:
  std::ostringstream stream_;
  std::shared_ptr<spdlog::logger> previous_;
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The folder is removed but not created again, so a test that puts files there itself has to
  // create it first.
  void SetUp() override {
    const char* base = std::getenv("GAME_DATA_DIR");
    const fs::path root = base ? fs::path(base) : fs::temp_directory_path() / "prefs";
    folder_ = root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
  }

  PreferenceStore Open() const { return PreferenceStore(DataFolder(folder_)); }
  fs::path File() const { return folder_ / PreferenceStore::kDefaultFileName; }

  // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of its
  // statement, so a store opened next sees the whole text.
  void WriteFile(const std::string& text) const {
    fs::create_directories(folder_);
    std::ofstream(File(), std::ios::binary) << text;
  }
  std::string ReadFile(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Matches on the prefix alone, so whatever follows the last dash is free to vary. The folder
  // must exist, since directory_iterator throws on a missing one.
  std::vector<fs::path> SetAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("preferences.json.damaged-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  fs::path folder_;
};

TEST_F(PreferenceStoreTest, MissingFileGivesDefaultsAndReadsCreateNothing) {
  PreferenceStore prefs = Open();
  EXPECT_FLOAT_EQ(prefs.GetFloat("NivelVolumen", 0.7f), 0.7f);
  EXPECT_EQ(prefs.GetInt("LocaleKey", 3), 3);
  EXPECT_EQ(prefs.GetString("Name", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("NivelVolumen"));
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferenceStoreTest, EverySetPersistsAtOnce) {
  {
    PreferenceStore prefs = Open();
    prefs.SetFloat("NivelVolumen", 0.7f);
    prefs.SetFloat("NivelBrillo", 0.0f);
    prefs.SetFloat("Whole", 2.0f);
    // The smallest normal float, negated. The exact comparison after reopening fails if the number
    // is written with too few digits.
    prefs.SetFloat("Tiny", -1.17549435e-38f);
    prefs.SetInt("LocaleKey", 6);
    prefs.SetInt("Lowest", std::numeric_limits<std::int32_t>::min());
    prefs.SetString("Name", "Ñandú «ДЖ»");
    // Overwrites the 0.7 set above, so reading 0.25 back shows that the last value wins.
    prefs.SetFloat("NivelVolumen", 0.25f);
  }
  // The defaults passed below differ from the stored values, so a lost key cannot pass unnoticed.
  const PreferenceStore reopened = Open();
  EXPECT_EQ(reopened.GetFloat("NivelVolumen", 1), 0.25f);
  EXPECT_EQ(reopened.GetFloat("NivelBrillo", 1), 0.0f);
  EXPECT_EQ(reopened.GetFloat("Whole", 0), 2.0f);
  EXPECT_EQ(reopened.GetInt("Whole", -1), -1);  // still a float after the round trip
  EXPECT_EQ(reopened.GetFloat("Tiny", 0), -1.17549435e-38f);
  EXPECT_EQ(reopened.GetInt("LocaleKey", 0), 6);
  EXPECT_EQ(reopened.GetInt("Lowest", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetString("Name", ""), "Ñandú «ДЖ»");
}

TEST_F(PreferenceStoreTest, FileIsReadableJson) {
  PreferenceStore prefs = Open();
  prefs.SetFloat("NivelVolumen", 0.7f);
  prefs.SetInt("LocaleKey", 1);
  // The store is still open, so the text must have been written by the Set calls themselves. Keys
  // come out in alphabetical order although NivelVolumen was set first, and 0.7f is printed as
  // 0.7, not as 0.699999988.
  EXPECT_EQ(ReadFile(File()), "{\n  \"LocaleKey\": 1,\n  \"NivelVolumen\": 0.7\n}\n");
}

TEST_F(PreferenceStoreTest, SettingTheSameValueWritesNothing) {
  PreferenceStore prefs = Open();
  prefs.SetFloat("NivelVolumen", 0.5f);
  // With the file removed behind the store's back, a needless write would show by bringing it
  // back.
  fs::remove(File());
  prefs.SetFloat("NivelVolumen", 0.5f);
  EXPECT_FALSE(fs::exists(File()));
  prefs.SetInt("NivelVolumen", 1);  // another type is a change
  EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesItFromTheFile) {
  {
    PreferenceStore prefs = Open();
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);
    prefs.DeleteKey("A");
    prefs.DeleteKey("Missing");
    EXPECT_FALSE(prefs.HasKey("A"));
  }
  const PreferenceStore reopened = Open();
  EXPECT_FALSE(reopened.HasKey("A"));
  EXPECT_EQ(reopened.GetInt("B", 0), 2);
}

// An int widens to a float, so 3 reads as 3.0. No other conversion is made: a float is not
// truncated to an int, and text is not parsed as a number.
TEST_F(PreferenceStoreTest, ReadsOfAnotherTypeGiveTheDefaultExceptIntAsFloat) {
  PreferenceStore prefs = Open();
  prefs.SetInt("Int", 3);
  prefs.SetFloat("Float", 0.5f);
  prefs.SetString("Text", "x");
  EXPECT_EQ(prefs.GetFloat("Int", 0), 3.0f);
  EXPECT_EQ(prefs.GetInt("Float", 9), 9);
  EXPECT_EQ(prefs.GetString("Float", "d"), "d");
  EXPECT_EQ(prefs.GetFloat("Text", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetInt("Text", 4), 4);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndDefaultsApply) {
  // The brackets balance, yet nesting 100000 levels deep must count as damage and not exhaust the
  // stack of a recursive parser.
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // In order: a cut-off object, a top level that is not an object, an empty file, raw bytes, text
  // after the closing brace, and the deep nesting.
  const std::string damaged[] = {"{ \"NivelVolumen\": 0.3", "[0.3]", "", "\x01\xff\x80garbage",
                                 "{\"a\": 1} trailing",     deep};
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content.substr(0, 40));
    fs::remove_all(folder_);
    WriteFile(content);
    // Installed before Open, because the damage is reported while the store is being opened.
    LogCapture log;
    PreferenceStore prefs = Open();
    EXPECT_FALSE(prefs.HasKey("NivelVolumen"));
    EXPECT_FALSE(fs::exists(File()));
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    // The damaged bytes must survive unchanged, so that a user could still recover settings from
    // them.
    EXPECT_EQ(ReadFile(aside[0]), content);
    EXPECT_NE(log.Text().find("preferences file '" + File().string() + "' is damaged"),
              std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find(aside[0].string()), std::string::npos) << log.Text();

    prefs.SetFloat("NivelVolumen", 0.9f);  // the store works on as a new one
    EXPECT_EQ(Open().GetFloat("NivelVolumen", 0), 0.9f);
  }
}

// Neither is read whole: a sparse 20 GB file, and a link to an endless device.
TEST_F(PreferenceStoreTest, AHugeFileOrALinkToADeviceIsDamaged) {
  // 20 shifted left by 30 is 21474836480 bytes, too many for a 32-bit int, hence the wide type.
  const std::function<void()> makers[] = {
      [&] { fs::resize_file(File(), std::uintmax_t{20} << 30); },
      [&] {
        fs::remove(File());
        fs::create_symlink("/dev/zero", File());
      },
  };
  for (const auto& make : makers) {
    fs::remove_all(folder_);
    WriteFile("{}");
    make();
    LogCapture log;
    PreferenceStore prefs = Open();
    EXPECT_EQ(prefs.GetFloat("NivelVolumen", 0.5f), 0.5f);
    // symlink_status looks at the link itself, so this fails if the link is still there, whatever
    // it points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
    EXPECT_EQ(SetAside().size(), 1u);
    EXPECT_NE(log.Text().find("is damaged"), std::string::npos) << log.Text();
  }
  fs::remove_all(folder_);
}

// 5000000000 is above the int32 limit of 2147483647, and 1e300 is above the float limit of about
// 3.4e38. Such members are dropped with a log line each, while their neighbours load and the file
// stays in place.
TEST_F(PreferenceStoreTest, MembersOfOtherTypesAreDroppedOneByOne) {
  WriteFile(R"({
    // a hand-edited file
    "Keep": 0.5, "KeepInt": -7, "Flag": true, "List": [1], "Huge": 5000000000, "Big": 1e300
  })");
  LogCapture log;
  const PreferenceStore prefs = Open();
  EXPECT_EQ(prefs.GetFloat("Keep", 0), 0.5f);
  EXPECT_EQ(prefs.GetInt("KeepInt", 0), -7);
  for (const char* dropped : {"Flag", "List", "Huge", "Big"}) {
    EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    EXPECT_NE(log.Text().find("preference '" + std::string(dropped) + "'"), std::string::npos)
        << log.Text();
  }
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(PreferenceStoreTest, FailedWriteIsLoggedAndTheValueKept) {
  fs::create_directories(folder_);
  // A regular file stands where the store expects its folder, so creating anything beneath it
  // fails, even for a user with full permissions.
  std::ofstream(folder_ / "file") << "x";
  PreferenceStore prefs{DataFolder(folder_ / "file")};
  LogCapture log;
  prefs.SetFloat("NivelVolumen", 0.4f);
  EXPECT_EQ(prefs.GetFloat("NivelVolumen", 0), 0.4f);
  EXPECT_NE(log.Text().find("preferences not saved: cannot write '" + prefs.FilePath().string()),
            std::string::npos)
      << log.Text();
  const Result<void> saved = prefs.Save();
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.ErrorMessage().find("Not a directory"), std::string::npos);
}

// JSON has no way to write NaN or infinity.
TEST_F(PreferenceStoreTest, NonFiniteFloatIsRefused) {
  PreferenceStore prefs = Open();
  LogCapture log;
  prefs.SetFloat("NivelBrillo", std::nanf(""));
  prefs.SetFloat("NivelBrillo", INFINITY);
  EXPECT_FALSE(prefs.HasKey("NivelBrillo"));
  EXPECT_NE(log.Text().find("preference 'NivelBrillo' not set"), std::string::npos);
}

TEST_F(PreferenceStoreTest, ForUserUsesTheConfigFolderOverride) {
  const char* old = std::getenv("GAME_CONFIG_DIR");
  // Copied because setenv may invalidate the pointer from getenv. The pointer is used later only
  // to tell an unset variable from an empty one.
  const std::string saved = old ? old : "";
  ::setenv("GAME_CONFIG_DIR", folder_.c_str(), 1);
  PreferenceStore::ForUser("Org", "App").SetInt("LocaleKey", 2);
  if (old) {
    ::setenv("GAME_CONFIG_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("GAME_CONFIG_DIR");
  }
  // Open looks directly in folder_, so this passes only if the override is used as it is, with no
  // subfolder for the organisation or application.
  EXPECT_EQ(Open().GetInt("LocaleKey", 0), 2);
}

}  // namespace
}  // namespace engine
