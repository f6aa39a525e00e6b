/*
 * Checks how a text is found by table, key and locale in CSV tables that the fixture writes to a
 * folder of its own before each test. Initialize reads the whole folder once; after that,
 * SelectLocale and SetControlDevice decide what Get returns, and both tell the listeners of a
 * change. The tests cover the fallbacks from the locale to English and then to the key, the
 * placeholders that name a control, and folders or tables that can't be read. Tables a test adds
 * must be written before Initialize. The last test checks the fixed locale list that the column
 * order and the indexes here rely on.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/locale/LocalizedStrings.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Indexes into the language columns after "key", counted from 0: en 0, es 1, fr 2, de 3, pt 4, ru
// 5, tr 6.
constexpr int kEs = 1, kFr = 2, kRu = 5;

class LocalizedStringsTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* dataDir = std::getenv("GAME_DATA_DIR");
    // The test's name is part of the folder name, so tests run in parallel don't overwrite each
    // other's tables.
    folder_ =
        fs::path(dataDir ? dataDir : fs::temp_directory_path().string()) /
        ("strings-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, since a stray table would be loaded too.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The table starts with a UTF-8 byte order mark, which must not become part of the first
    // header field. SoloIngles has only English, SinTexto has no text at all, and Lista has commas
    // inside quotes.
    Write("TablaNivel1.csv",
          "\xEF\xBB\xBFkey,en,es,fr,de,pt,ru,tr\n"
          "Saludo,Hello,Hola,Bonjour,Hallo,Olá,Привет,Merhaba\n"
          "SoloIngles,Only English,,,,,,\n"
          "SinTexto,,,,,,,\n"
          "Lista,\"Eggs, milk\",\"Huevos, leche\",,,,,\n");
    Write("TablaNivel2.csv",
          "key,en,es,fr,de,pt,ru,tr\nPuerta,Door,Puerta,Porte,Tür,Porta,Дверь,Kapı\n");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends as written. The temporary stream closes at the end of the
    // statement, so the file is complete before Initialize reads it.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  fs::path folder_;
  // gtest builds a new fixture for each test, so each one starts uninitialized and with no locale
  // selected.
  LocalizedStrings strings_;
};

TEST_F(LocalizedStringsTest, InitializationLoadsEveryTableOfTheFolder) {
  EXPECT_FALSE(strings_.IsInitialized());
  strings_.Initialize(folder_);
  EXPECT_TRUE(strings_.IsInitialized());
  EXPECT_TRUE(strings_.HasTable("TablaNivel1"));
  EXPECT_TRUE(strings_.HasTable("TablaNivel2"));
  EXPECT_TRUE(strings_.LoadErrors().empty());
}

TEST_F(LocalizedStringsTest, GetFollowsTheSelectedLocaleWithFallbacks) {
  strings_.Initialize(folder_);
  struct Case {
    int locale;
    const char* table;
    const char* key;
    const char* expected;
  };
  // The rows run in order on one object, and a selection stays until the next one. The -1 row must
  // therefore come first, while nothing has been selected.
  const Case cases[] = {
      {-1, "TablaNivel1", "Saludo", "Hello"},  // nothing selected yet: English
      {kEs, "TablaNivel1", "Saludo", "Hola"},
      {kRu, "TablaNivel1", "Saludo", "Привет"},
      {kEs, "TablaNivel1", "Lista", "Huevos, leche"},
      {kFr, "TablaNivel1", "SoloIngles", "Only English"},  // empty cell -> English
      {kFr, "TablaNivel1", "SinTexto", "SinTexto"},        // no English either -> key
      {kFr, "TablaNivel1", "NoExiste", "NoExiste"},        // missing key -> key
      {kFr, "TablaNivel9", "Saludo", "Saludo"},            // missing table -> key
      {kRu, "TablaNivel2", "Puerta", "Дверь"},
  };
  for (const Case& c : cases) {
    if (c.locale >= 0) strings_.SelectLocale(c.locale);
    EXPECT_EQ(strings_.Get(c.table, c.key), c.expected) << c.table << "/" << c.key;
  }
}

// Three reads in French log SoloIngles once. The same key in Spanish is a new pair of key and
// locale, so the count goes to 2.
TEST_F(LocalizedStringsTest, MissingTextWarnsOncePerKeyAndLocale) {
  strings_.Initialize(folder_);
  LogCapture log;
  strings_.SelectLocale(kFr);
  for (int i = 0; i < 3; ++i) strings_.Get("TablaNivel1", "SoloIngles");
  strings_.Get("TablaNivel1", "NoExiste");
  EXPECT_EQ(log.Count("TablaNivel1/SoloIngles"), 1u);
  EXPECT_EQ(log.Count("TablaNivel1/NoExiste"), 1u);
  strings_.SelectLocale(kEs);
  strings_.Get("TablaNivel1", "SoloIngles");
  EXPECT_EQ(log.Count("TablaNivel1/SoloIngles"), 2u);
}

TEST_F(LocalizedStringsTest, SwitchingLocaleReadsNothingFromDisk) {
  strings_.Initialize(folder_);
  // With the folder gone, each text below can only come from what Initialize kept in memory.
  fs::remove_all(folder_);
  const char* doors[] = {"Door", "Puerta", "Porte", "Tür", "Porta", "Дверь", "Kapı"};
  for (int locale = 0; locale < 7; ++locale) {
    ASSERT_TRUE(strings_.SelectLocale(locale));
    EXPECT_EQ(strings_.Get("TablaNivel2", "Puerta"), doors[locale]);
  }
}

// Of the calls below only the first "es" and "ru" are heard: the second "es" changes nothing, 7
// and -1 lie outside 0 to 6 and are refused, and "fr" comes after the listener was removed. The
// selection itself still moves to "fr".
TEST_F(LocalizedStringsTest, ListenersHearRealChangesOnly) {
  strings_.Initialize(folder_);
  std::vector<std::string> heard;
  const auto id = strings_.AddLocaleChangedListener(
      [&](const Locale& locale) { heard.push_back(locale.code); });
  strings_.SelectLocale(kEs);
  strings_.SelectLocale(kEs);
  EXPECT_FALSE(strings_.SelectLocale(7));
  EXPECT_FALSE(strings_.SelectLocale(-1));
  strings_.SelectLocale(kRu);
  strings_.RemoveLocaleChangedListener(id);
  strings_.SelectLocale(kFr);
  EXPECT_EQ(heard, (std::vector<std::string>{"es", "ru"}));
  EXPECT_EQ(strings_.SelectedLocale()->code, "fr");
}

// "{Action}" names the control of the device in use, in the selected locale; a device without
// its own name uses the keyboard's; a placeholder with no name at all stays and is logged once.
TEST_F(LocalizedStringsTest, PlaceholdersNameTheControlOfTheDeviceInUse) {
  // Controls holds the names, keyed by action and device: "{Usar}" on Touch is looked up as
  // "Usar.Touch". There is no "Usar.Gamepad" row, which makes the Gamepad case below fall back.
  Write("Controls.csv",
        "key,en,es,fr,de,pt,ru,tr\n"
        "Usar.Keyboard,Press E,Pulsa E,,,,,\n"
        "Usar.Touch,Tap Use,Toca Usar,,,,,\n");
  Write("TablaNivel3.csv",
        "key,en,es,fr,de,pt,ru,tr\n"
        "Hablar,{Usar} to talk,{Usar} para hablar,,,,,\n"
        "Dos,{Usar} or {Usar},,,,,,\n"
        "Otro,{Saltar} to jump,,,,,,\n");
  strings_.Initialize(folder_);
  struct Case {
    const char* device;
    int locale;
    const char* key;
    const char* text;
  } cases[] = {
      {"Keyboard", 0, "Hablar", "Press E to talk"},
      {"Touch", 0, "Hablar", "Tap Use to talk"},
      {"Touch", kEs, "Hablar", "Toca Usar para hablar"},
      {"Gamepad", kEs, "Hablar", "Pulsa E para hablar"},  // no pad name: the keyboard's
      {"Touch", kFr, "Hablar", "Tap Use to talk"},        // no French text: the English
      {"Touch", 0, "Dos", "Tap Use or Tap Use"},
      {"Touch", 0, "Otro", "{Saltar} to jump"},
  };
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.key);
    strings_.SetControlDevice(c.device);
    strings_.SelectLocale(c.locale);
    EXPECT_EQ(strings_.Get("TablaNivel3", c.key), c.text);
  }
  // The loop has already asked for Otro once, so this second read shows that the warning isn't
  // repeated.
  strings_.Get("TablaNivel3", "Otro");
  EXPECT_EQ(log.Count("{Saltar}"), 1u);
}

// Keyboard is the device from the start, so only the first Touch and the Gamepad count, which
// makes 2. Listeners are told because texts with placeholders may now read differently.
TEST_F(LocalizedStringsTest, ChangingTheControlDeviceTellsTheListeners) {
  strings_.Initialize(folder_);
  int heard = 0;
  strings_.AddLocaleChangedListener([&](const Locale&) { ++heard; });
  strings_.SetControlDevice("Keyboard");  // already the device: nothing changes
  strings_.SetControlDevice("Touch");
  strings_.SetControlDevice("Touch");
  strings_.SetControlDevice("Gamepad");
  EXPECT_EQ(heard, 2);
}

TEST_F(LocalizedStringsTest, AMalformedTableIsReportedAndTheOthersStillLoad) {
  Write("Rota.csv", "key,en,es\nA,\"never closed,x\n");
  strings_.Initialize(folder_);
  EXPECT_TRUE(strings_.IsInitialized());
  EXPECT_FALSE(strings_.HasTable("Rota"));
  EXPECT_TRUE(strings_.HasTable("TablaNivel1"));
  ASSERT_EQ(strings_.LoadErrors().size(), 1u);
  EXPECT_NE(strings_.LoadErrors()[0].find("Rota.csv:2: unterminated quoted field"),
            std::string::npos);
}

// Initialization completes with one error recorded and no tables, so Get falls through to the key.
TEST_F(LocalizedStringsTest, MissingFolderStillCompletesInitialisation) {
  strings_.Initialize(folder_ / "absent");
  EXPECT_TRUE(strings_.IsInitialized());
  ASSERT_EQ(strings_.LoadErrors().size(), 1u);
  EXPECT_EQ(strings_.Get("TablaNivel1", "Saludo"), "Saludo");
}

// The order is a contract: a locale's index is also its column in the tables, so moving an entry
// would make texts appear in the wrong language. An unknown code gives -1.
TEST(Locales, OrderCodesAndOwnNames) {
  const auto& locales = AvailableLocales();
  ASSERT_EQ(locales.size(), 7u);
  const char* codes[] = {"en", "es", "fr", "de", "pt", "ru", "tr"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(locales[i].code, codes[i]);
    EXPECT_EQ(LocaleIndexOfCode(codes[i]), i);
  }
  EXPECT_EQ(locales[1].displayName, "Español");
  EXPECT_EQ(locales[5].displayName, "Русский");
  EXPECT_EQ(LocaleIndexOfCode("it"), -1);
}

}  // namespace
}  // namespace engine
