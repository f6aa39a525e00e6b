// Checks over the game's own string tables (content/strings): the wording every language holds
// to. A prompt names its control only through a placeholder, each language uses one verb for
// pressing and one for tapping, the Portuguese texts are all of one (Brazilian) variety, and a
// character bears the same name in every table it speaks in.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/locale/CsvReader.h"
#include "engine/locale/Locale.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLocales = 7;
constexpr int kPt = 4;
const char* const kCodes[kLocales] = {"en", "es", "fr", "de", "pt", "ru", "tr"};

// One row of a table: its key and its texts in locale order.
struct Row {
  std::string table;
  std::string key;
  std::vector<std::string> texts;
};

std::vector<Row> ReadTable(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<CsvRecord> records = CsvReader::Parse(text.str(), file.string());
  std::vector<Row> rows;
  for (size_t i = 1; i < records.size(); ++i) {
    const auto& fields = records[i].fields;
    Row row{file.stem().string(), fields.empty() ? "" : fields[0], {}};
    for (int locale = 0; locale < kLocales; ++locale)
      row.texts.push_back(locale + 1 < static_cast<int>(fields.size()) ? fields[locale + 1] : "");
    rows.push_back(std::move(row));
  }
  return rows;
}

class StringContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const auto& entry : fs::directory_iterator("content/strings"))
      if (entry.path().extension() == ".csv")
        for (Row& row : ReadTable(entry.path())) rows_.push_back(std::move(row));
  }
  static const Row* Find(const std::string& table, const std::string& key) {
    for (const Row& row : rows_)
      if (row.table == table && row.key == key) return &row;
    return nullptr;
  }
  static std::string Where(const Row& row, int locale) {
    return row.table + "/" + row.key + " (" + kCodes[locale] + "): " + row.texts[locale];
  }
  static std::vector<Row> rows_;
};

std::vector<Row> StringContent::rows_;

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[A-Za-z]+\})");
  std::multiset<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

// The text holds the form as a whole: "Press E" but not "Press Enter".
bool NamesTheKey(const std::string& text, const std::string& form) {
  for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
    const size_t after = at + form.size();
    if (after == text.size() || !std::isalpha(static_cast<unsigned char>(text[after]))) return true;
  }
  return false;
}

// A prompt that names a control names it in every language, through the same placeholders, and
// no text anywhere names the interact key by itself (it would still say "E" on a touch screen).
TEST_F(StringContent, PromptsNameTheirControlOnlyThroughAPlaceholder) {
  const std::vector<std::string> keyInText[kLocales] = {{"Press E"},
                                                        {"Pulsa E", "Presiona E"},
                                                        {"Appuie sur E"},
                                                        {"Drücke E", "Drück E"},
                                                        {"Aperte E", "Pressione E", "Carrega em E"},
                                                        {"Нажми E"},
                                                        {"E'ye bas", "E’ye bas"}};
  int prompts = 0;
  for (const Row& row : rows_) {
    if (row.table == "Controls") continue;
    const auto english = Placeholders(row.texts[0]);
    prompts += english.empty() ? 0 : 1;
    for (int locale = 0; locale < kLocales; ++locale) {
      if (!english.empty())
        EXPECT_EQ(Placeholders(row.texts[locale]), english) << Where(row, locale);
      for (const std::string& form : keyInText[locale])
        EXPECT_FALSE(NamesTheKey(row.texts[locale], form)) << Where(row, locale);
    }
  }
  EXPECT_GT(prompts, 0);
}

// Every placeholder used has a name on the keyboard and on the touch screen in every language.
TEST_F(StringContent, EveryPlaceholderHasAControlNameInEveryLanguage) {
  std::set<std::string> used;
  for (const Row& row : rows_)
    for (const std::string& placeholder : Placeholders(row.texts[0]))
      used.insert(placeholder.substr(1, placeholder.size() - 2));
  ASSERT_FALSE(used.empty());
  for (const std::string& action : used)
    for (const char* device : {"Keyboard", "Touch"}) {
      const Row* row = Find("Controls", action + "." + device);
      ASSERT_NE(row, nullptr) << action << "." << device;
      for (int locale = 0; locale < kLocales; ++locale)
        EXPECT_FALSE(row->texts[locale].empty()) << Where(*row, locale);
    }
}

// Removes the first word of the phrase that begins with what (a key's name with any suffix, or a
// button's label), so that what is left is the language's verb.
std::string WithoutWord(std::string phrase, const std::string& what) {
  std::istringstream words(phrase);
  std::string word, rest;
  bool removed = false;
  while (words >> word) {
    std::string bare = word;
    for (const char* quote : {"«", "»"})
      for (size_t at; (at = bare.find(quote)) != std::string::npos;) bare.erase(at, 2);
    if (!removed && bare.rfind(what, 0) == 0 &&
        (bare.size() == what.size() || bare[what.size()] == '\'')) {
      removed = true;
      continue;
    }
    rest += (rest.empty() ? "" : " ") + word;
  }
  return removed ? rest : phrase;
}

// One verb per language: every key and pad-button phrase presses with the same words, and every
// touch phrase taps the HUD button by the label the button shows.
TEST_F(StringContent, EachLanguagePressesAndTapsWithOneVerb) {
  struct Action {
    std::string name;
    std::string buttonTable, buttonKey;  // the label of its HUD button
  };
  const Action actions[] = {{"Interactuar", "TablaMenu", "Usar"},
                            {"Reiniciar", "TablaNivel10", "J018"}};
  for (int locale = 0; locale < kLocales; ++locale) {
    SCOPED_TRACE(kCodes[locale]);
    std::set<std::string> pressVerbs, tapVerbs;
    for (const Action& action : actions) {
      for (auto [device, key] : {std::pair{".Keyboard", "E"}, std::pair{".Gamepad", "X"}})
        if (const Row* row = Find("Controls", action.name + device))
          pressVerbs.insert(WithoutWord(row->texts[locale], key));
      const Row* touch = Find("Controls", action.name + ".Touch");
      const Row* button = Find(action.buttonTable, action.buttonKey);
      ASSERT_TRUE(touch && button) << action.name;
      const std::string verb = WithoutWord(touch->texts[locale], button->texts[locale]);
      EXPECT_NE(verb, touch->texts[locale])
          << "does not name its button: " << Where(*touch, locale);
      tapVerbs.insert(verb);
    }
    EXPECT_EQ(pressVerbs.size(), 1u) << ::testing::PrintToString(pressVerbs);
    EXPECT_EQ(tapVerbs.size(), 1u) << ::testing::PrintToString(tapVerbs);
  }
}

// The words of a text, lower-cased (ASCII letters; letters outside ASCII kept as they are), a
// hyphen kept inside a word ("café-da-manhã", "dá-te").
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (unsigned char c : text) {
    if (std::isalpha(c) || c >= 0x80 || (c == '-' && !words.back().empty()))
      words.back() += static_cast<char>(std::tolower(c));
    else if (!words.back().empty())
      words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Words and forms of European Portuguese that a Brazilian text would not use: the "tu" forms,
// the object pronoun after the verb ("diz-te"), "estar a" before an infinitive, and words that
// Brazil says otherwise (bus, kid, farm, breakfast, team...).
bool SoundsEuropean(const std::string& text, std::string* why) {
  static const std::set<std::string> words = {
      "tu",        "tens",     "estás",     "teu",           "tua",     "teus",   "tuas",
      "contigo",   "connosco", "autocarro", "miúdo",         "miúda",   "miúdos", "rapariga",
      "telemóvel", "ecrã",     "equipa",    "fixe",          "comboio", "apanha", "apanhar",
      "carrega",   "quinta",   "sanitas",   "pequeno-almoço"};
  static const std::set<std::string> estar = {"está", "estás", "estou", "estamos", "estão"};
  const std::vector<std::string> all = Words(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string& word = all[i];
    const bool pronounAfter = word.size() > 3 && word.compare(word.size() - 3, 3, "-te") == 0;
    const bool estarA =
        i + 2 < all.size() && estar.count(word) && all[i + 1] == "a" && all[i + 2].back() == 'r';
    if (words.count(word) || pronounAfter || estarA) {
      *why = estarA ? word + " a " + all[i + 2] : word;
      return true;
    }
  }
  if (text.find("casa de banho") != std::string::npos) return *why = "casa de banho", true;
  return false;
}

TEST_F(StringContent, PortugueseIsBrazilianThroughout) {
  for (const Row& row : rows_) {
    std::string why;
    EXPECT_FALSE(SoundsEuropean(row.texts[kPt], &why)) << why << " in " << Where(row, kPt);
  }
}

// A character is named alike in every table where a bubble or panel shows the name.
TEST_F(StringContent, EachCharacterHasOneNamePerLanguage) {
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> names = {
      {"captain",
       {{"TablaNivel11", "L031"},
        {"TablaNivel12", "N008"},
        {"TablaNivel14", "P034"},
        {"TablaNivel15", "Q026"},
        {"TablaNivel17", "S009"}}},
      {"spy", {{"TablaNivel18", "T039"}, {"TablaNivel19", "U010"}}},
      {"shopkeeper", {{"TablaNivel3", "D006"}, {"TablaNivel4", "E010"}}},
      {"soldiers", {{"TablaNivel1", "K042"}, {"TablaNivel13", "O004"}}},
  };
  for (const auto& [character, keys] : names) {
    const Row* first = Find(keys[0].first, keys[0].second);
    ASSERT_NE(first, nullptr) << character;
    for (const auto& [table, key] : keys) {
      const Row* row = Find(table, key);
      ASSERT_NE(row, nullptr) << table << "/" << key;
      for (int locale = 0; locale < kLocales; ++locale)
        EXPECT_EQ(row->texts[locale], first->texts[locale])
            << character << ": " << Where(*row, locale);
    }
  }
}

}  // namespace
}  // namespace engine
