/*
 * Checks CsvReader::Parse on text held in memory: the fields of each record, the line a record
 * starts on, and the error for malformed text. The file name passed in appears in the error
 * messages, followed by the line and the reason. Fields and errors are tested through tables of
 * cases, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include "engine/locale/CsvReader.h"

namespace engine {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Drops the line numbers, so the field tests can compare plain nested lists.
Fields FieldsOf(const std::vector<CsvRecord>& records) {
  Fields fields;
  for (const auto& record : records) fields.push_back(record.fields);
  return fields;
}

struct ParseCase {
  const char* name;
  std::string text;
  Fields expected;
};

class CsvParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, GivesTheFields) {
  EXPECT_EQ(FieldsOf(CsvReader::Parse(GetParam().text, "t.csv")), GetParam().expected);
}

// Inside quotes, a doubled quote stands for one quote and a line break stays in the field, with CR
// LF reduced to LF. Two commas alone still make three empty fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    testing::Values(
        ParseCase{"Plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"CrLfAndNoFinalBreak", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"QuotedComma", "k,\"x, y\"\n", {{"k", "x, y"}}},
        ParseCase{"DoubledQuote", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        ParseCase{"NewlineInQuotes", "k,\"one\r\ntwo\"\nz,w\n", {{"k", "one\ntwo"}, {"z", "w"}}},
        ParseCase{"EmptyFields", ",,\n", {{"", "", ""}}},
        ParseCase{"EmptyQuoted", "k,\"\"\n", {{"k", ""}}},
        ParseCase{"ByteOrderMark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
        ParseCase{"Utf8Kept", "k,\"Привет, мир\"\n", {{"k", "Привет, мир"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, RecordsKnowTheLineTheyStartOn) {
  const auto records = CsvReader::Parse("a\n\"b\nb\"\nc\n", "t.csv");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 4);
}

struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;
};

class CsvMalformed : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvMalformed, NamesFileAndLine) {
  try {
    CsvReader::Parse(GetParam().text, "Tabla.csv");
    FAIL() << "no error";
  } catch (const CsvError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvMalformed,
    testing::Values(ErrorCase{"Unterminated", "a,b\nk,\"open\nmore\n",
                              "Tabla.csv:2: unterminated quoted field"},
                    ErrorCase{"TextAfterQuote", "k,\"x\"y\n",
                              "Tabla.csv:1: unexpected text after a closing quote"},
                    ErrorCase{
                        "BareQuote", "a\nk,5\" wide\n",
                        "Tabla.csv:2: quote inside an unquoted field (quote the whole field)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
