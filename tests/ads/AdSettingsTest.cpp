/*
 * Checks how advert settings are read from an ads.json in a temporary folder: values in the file
 * win over the defaults, titles are picked by locale, and damaged content ends in a LoadError. A
 * test writes its text through the fixture and reads it back with AdSettings::Read. The last one
 * then installs the adverts on an engine rooted at the same folder, where the same damage becomes
 * a log line instead of an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ads/AdSettings.h"
#include "engine/ads/AdSystem.h"
#include "engine/ads/InstallAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

class AdSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / "ads_tests_content";
    std::filesystem::create_directories(root);
  }
  // Removing the folder lets the next test start with no ads.json, which the defaults test relies
  // on.
  void TearDown() override { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so a Read straight after it sees the
  // whole text. Opening truncates, so a second Write replaces the first.
  void Write(const std::string& text) { std::ofstream(root / "ads.json") << text; }
  std::filesystem::path root;
};

TEST_F(AdSettingsFile, FileValuesOverDefaults) {
  AdSettings defaults = AdSettings::Read(root / "ads.json");  // absent
  EXPECT_FALSE(defaults.adUnitId.empty());
  EXPECT_FALSE(defaults.keyword.empty());
  EXPECT_FALSE(defaults.privacyPolicyUrl.empty());
  Write(R"({ // comments allowed
    "keyword": "juego", "offline": true,
    "houseAds": [{"title": "Nivel 2", "picture": "textures/n2"}] })");
  AdSettings read = AdSettings::Read(root / "ads.json");
  EXPECT_EQ(read.keyword, "juego");
  EXPECT_EQ(read.adUnitId, defaults.adUnitId);
  EXPECT_TRUE(read.offline);
  ASSERT_EQ(read.houseAds.size(), 1u);
  EXPECT_EQ(read.houseAds[0].picture, "textures/n2");
}

// A title gives its text per locale; a title of plain text, as older files have, is English.
TEST_F(AdSettingsFile, TitlesAreReadPerLocale) {
  Write(R"({"houseAds": [
    {"title": {"en": "The farm", "es": "La granja", "tr": ""}, "picture": "textures/granja"},
    {"title": "The race"}]})");
  AdSettings read = AdSettings::Read(root / "ads.json");
  ASSERT_EQ(read.houseAds.size(), 2u);
  // "fr" has no entry and "tr" has an empty one; both fall back to the English text.
  struct Case {
    int advert;
    const char* locale;
    const char* title;
  } cases[] = {{0, "en", "The farm"}, {0, "es", "La granja"}, {0, "fr", "The farm"},
               {0, "tr", "The farm"}, {1, "en", "The race"},  {1, "es", "The race"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.advert) + c.locale);
    EXPECT_EQ(read.houseAds[c.advert].TitleIn(c.locale), c.title);
  }
}

TEST_F(AdSettingsFile, DamagedFileNamesItselfAndInstallKeepsDefaults) {
  struct Case {
    const char* text;
    const char* expected;
  };
  for (Case c : {Case{R"({"offline": "yes"})", "'offline' must be true or false"},
                 Case{R"({"houseAds": [{"picture": "x"}]})", "needs a title"},
                 Case{R"({"houseAds": [{"title": {"es": "Hola"}}]})", "English text"},
                 Case{R"({"houseAds": [{"title": {"en": 3}}]})", "'title' must be text"},
                 Case{R"({"closeDelaySeconds": -1})", "closeDelaySeconds"},
                 Case{R"({"closeDelaySeconds": 1e999})", "number overflow parsing '1e999'"}}) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    try {
      AdSettings::Read(root / "ads.json");
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find("ads.json"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
  log::LogCapture capture;
  // The text of the last loop pass, with 1e999, is still on disk, so InstallAds meets a damaged
  // file. The capture must exist before this point to count its message.
  Engine engine(EngineOptions{root});
  InstallAds(engine);
  EXPECT_EQ(capture.Count("error: advert settings not used"), 1u);
  EXPECT_EQ(engine.System<AdSystem>().Settings().keyword, AdSettings{}.keyword);
}

}  // namespace
}  // namespace engine::testing
