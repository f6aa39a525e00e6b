/*
 * Feeds small CSV texts to StringTable::FromCsv and checks the texts that Find then gives for a
 * key and a locale index. Tables that parse have a test each; those that must be refused share one
 * parameterized test, which compares the whole CsvError message. The second argument of FromCsv is
 * the name those messages begin with.
 */
#include <gtest/gtest.h>

#include "engine/locale/CsvReader.h"
#include "engine/locale/StringTable.h"

namespace engine {
namespace {

constexpr int kEn = 0, kEs = 1, kRu = 5, kTr = 6;

TEST(StringTable, ReadsEveryLocaleColumn) {
  const auto table = StringTable::FromCsv(
      "key,en,es,fr,de,pt,ru,tr\n"
      "Hola,Hello,Hola,Bonjour,Hallo,Olá,Привет,Merhaba\n",
      "T.csv");
  EXPECT_EQ(*table.Find("Hola", kEn), "Hello");
  EXPECT_EQ(*table.Find("Hola", kRu), "Привет");
  EXPECT_EQ(*table.Find("Hola", kTr), "Merhaba");
}

TEST(StringTable, EmptyCellsAndMissingColumnsAreAbsent) {
  // The columns are out of order, yet kEn still finds the English text: an index stands for a
  // locale, not for a column position.
  const auto table = StringTable::FromCsv("key,es,en\nA,,Only English\n\nB,Sólo,\n", "T.csv");
  EXPECT_EQ(*table.Find("A", kEn), "Only English");
  EXPECT_EQ(table.Find("A", kEs), nullptr);
  EXPECT_EQ(*table.Find("B", kEs), "Sólo");
  EXPECT_EQ(table.Find("B", kRu), nullptr);  // no ru column at all
  EXPECT_EQ(table.Find("C", kEn), nullptr);
  EXPECT_EQ(table.size(), 2u);  // the blank line is skipped
}

TEST(StringTable, RepeatedKeyKeepsTheFirstRow) {
  const auto table = StringTable::FromCsv("key,en\nA,first\nA,second\n", "T.csv");
  EXPECT_EQ(*table.Find("A", kEn), "first");
}

// The name becomes the suffix of the generated test, so it must be unique and made of letters and
// digits.
struct BadTable {
  const char* name;
  std::string text;
  std::string message;
};

class StringTableErrors : public testing::TestWithParam<BadTable> {};

TEST_P(StringTableErrors, NameFileAndLine) {
  // Caught by hand because the message matters as well as the type.
  try {
    StringTable::FromCsv(GetParam().text, "TablaNivel3.csv");
    FAIL() << "no error";
  } catch (const CsvError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringTableErrors,
    testing::Values(
        BadTable{"WrongFieldCount", "key,en,es\nA,a,a\nB,b\n",
                 "TablaNivel3.csv:3: 2 fields where the header has 3"},
        BadTable{"NoKeyColumn", "id,en\n",
                 "TablaNivel3.csv:1: header must start with the column \"key\""},
        BadTable{"UnknownLocale", "key,en,it\n", "TablaNivel3.csv:1: unknown locale column \"it\""},
        BadTable{"RepeatedLocale", "key,en,en\n",
                 "TablaNivel3.csv:1: locale column \"en\" appears twice"},
        BadTable{"RowWithoutKey", "key,en\n,text\n", "TablaNivel3.csv:2: row without a key"},
        BadTable{"Empty", "", "TablaNivel3.csv:1: empty file (a header row is required)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
