#pragma once

// Reads RFC 4180 CSV text as written by spreadsheets: comma-separated fields, records ended by
// CRLF or LF, fields optionally in double quotes (then they may hold commas, newlines and
// doubled quotes ""). A leading UTF-8 byte-order mark is skipped. Malformed text throws CsvError
// whose message names the file and the line.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CsvRecord {
  std::vector<std::string> fields;
  int line = 0;  // 1-based line on which the record starts
};

class CsvReader {
 public:
  // fileName only labels error messages. Newlines inside quoted fields come out as "\n".
  static std::vector<CsvRecord> Parse(std::string_view text, std::string_view fileName);
};

}  // namespace engine
