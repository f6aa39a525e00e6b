/*
 * Splits CSV text into records in a single forward pass. Run reads records until the text is used
 * up; ReadRecord picks the quoted or plain reader for each field, and either reader stops on the
 * comma, line break or end that follows. They share pos_ as the read position, and line_ grows
 * only in SkipLineBreak, so errors can name the right line.
 */
#include "engine/locale/CsvReader.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Parser {
 public:
  Parser(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      text_.remove_prefix(kByteOrderMark.size());
    }
  }

  std::vector<CsvRecord> Run() {
    std::vector<CsvRecord> records;
    while (pos_ < text_.size()) records.push_back(ReadRecord());
    return records;
  }

 private:
  CsvRecord ReadRecord() {
    CsvRecord record;
    record.line = line_;
    while (true) {
      // A field is read before the end is tested, so "a," gives two fields, the second empty, and
      // a blank line gives one empty field.
      record.fields.push_back(AtQuote() ? ReadQuotedField() : ReadPlainField());
      if (pos_ >= text_.size()) break;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      SkipLineBreak();
      break;
    }
    return record;
  }

  bool AtQuote() const { return pos_ < text_.size() && text_[pos_] == '"'; }
  bool AtLineBreak() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }

  void SkipLineBreak() {
    // CRLF counts as one break, and a lone CR also ends a line. The caller must have checked that
    // pos_ is inside the text.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string ReadPlainField() {
    std::string field;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineBreak()) {
      if (text_[pos_] == '"') Fail(line_, "quote inside an unquoted field (quote the whole field)");
      field += text_[pos_++];
    }
    return field;
  }

  std::string ReadQuotedField() {
    // Kept because line_ moves on through newlines inside the field; an unterminated quote is
    // reported where it opened.
    const int startLine = line_;
    std::string field;
    ++pos_;  // opening quote
    while (true) {
      if (pos_ >= text_.size()) Fail(startLine, "unterminated quoted field");
      const char c = text_[pos_];
      if (c == '"') {
        // A doubled quote stands for one and does not close the field: "a""b" reads as a"b.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (AtLineBreak()) {
        SkipLineBreak();
        field += '\n';
        continue;
      }
      field += c;
      ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineBreak()) {
      Fail(line_, "unexpected text after a closing quote");
    }
    return field;
  }

  [[noreturn]] void Fail(int line, std::string_view what) const {
    throw CsvError(std::string(fileName_) + ":" + std::to_string(line) + ": " + std::string(what));
  }

  std::string_view text_;
  std::string_view fileName_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> CsvReader::Parse(std::string_view text, std::string_view fileName) {
  return Parser(text, fileName).Run();
}

}  // namespace engine
