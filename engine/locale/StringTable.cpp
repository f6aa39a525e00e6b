/*
 * Turns the text of a CSV file into a table of texts by key and answers lookups in it. The header
 * row is read first, because it decides which locale index each later column is stored under. Each
 * data row then becomes one vector with a slot per available locale. A structural error throws and
 * no table is returned, while a repeated key only logs a warning.
 */
#include "engine/locale/StringTable.h"

#include <spdlog/spdlog.h>

#include "engine/locale/CsvReader.h"
#include "engine/locale/Locale.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view fileName, int line, const std::string& what) {
  throw CsvError(std::string(fileName) + ":" + std::to_string(line) + ": " + what);
}

// Maps each CSV column after the key to a locale index.
std::vector<int> ReadHeader(const CsvRecord& header, std::string_view fileName) {
  if (header.fields.empty() || header.fields[0] != "key") {
    Fail(fileName, header.line, "header must start with the column \"key\"");
  }
  // Entry i belongs to CSV column i + 1, because the key column has no entry. The header key,fr,en
  // gives the index of fr, then the index of en.
  std::vector<int> localeOfColumn;
  std::vector<bool> seen(AvailableLocales().size(), false);
  for (std::size_t column = 1; column < header.fields.size(); ++column) {
    const std::string& code = header.fields[column];
    const int index = LocaleIndexOfCode(code);
    if (index < 0) Fail(fileName, header.line, "unknown locale column \"" + code + "\"");
    if (seen[index]) Fail(fileName, header.line, "locale column \"" + code + "\" appears twice");
    seen[index] = true;
    localeOfColumn.push_back(index);
  }
  return localeOfColumn;
}

bool IsBlank(const CsvRecord& record) {
  return record.fields.size() == 1 && record.fields[0].empty();
}

}  // namespace

StringTable StringTable::FromCsv(std::string_view text, std::string_view fileName) {
  const std::vector<CsvRecord> records = CsvReader::Parse(text, fileName);
  if (records.empty()) Fail(fileName, 1, "empty file (a header row is required)");
  const std::vector<int> localeOfColumn = ReadHeader(records[0], fileName);
  const std::size_t columns = localeOfColumn.size() + 1;

  StringTable table;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    // Must come before the field count check, which would reject this one-field record under a
    // header with locale columns.
    if (IsBlank(record)) continue;
    if (record.fields.size() != columns) {
      Fail(fileName, record.line,
           std::to_string(record.fields.size()) + " fields where the header has " +
               std::to_string(columns));
    }
    const std::string& key = record.fields[0];
    if (key.empty()) Fail(fileName, record.line, "row without a key");
    // One slot per available locale, not per column: a locale the header leaves out keeps an empty
    // text.
    std::vector<std::string> texts(AvailableLocales().size());
    for (std::size_t column = 1; column < columns; ++column) {
      texts[localeOfColumn[column - 1]] = record.fields[column];
    }
    // emplace leaves an existing entry untouched, so the first row wins.
    if (!table.rows_.emplace(key, std::move(texts)).second) {
      spdlog::warn("{}:{}: key \"{}\" repeated; the first row is kept", fileName, record.line, key);
    }
  }
  return table;
}

const std::string* StringTable::Find(std::string_view key, int localeIndex) const {
  const auto row = rows_.find(key);
  if (row == rows_.end() || localeIndex < 0 ||
      localeIndex >= static_cast<int>(row->second.size())) {
    return nullptr;
  }
  const std::string& text = row->second[localeIndex];
  // The pointer refers to text owned by the table, so it must not outlive the table.
  return text.empty() ? nullptr : &text;
}

bool StringTable::Contains(std::string_view key) const {
  return rows_.find(key) != rows_.end();
}

}  // namespace engine
