#include "engine/core/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/LoadError.h"

namespace engine {
namespace {

struct TooDeep {};

// Finds where a parse fails: the parser reports the byte offset to a SAX reader, not in the
// text of a number-overflow error.
struct FailurePosition : nlohmann::json_sax<nlohmann::json> {
  std::size_t offset = 0;  // bytes read when it failed
  std::string token;       // the token it failed on
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception&) override {
    offset = position;
    token = lastToken;
    return false;
  }
};

// "line L, column C" (from 1) of where the token the parser failed on starts.
std::string PlaceOf(std::string_view text, const FailurePosition& failure) {
  std::size_t start = std::min(failure.offset, text.size());
  if (!failure.token.empty()) start = std::min(start, text.rfind(failure.token, start));
  const std::string_view before = text.substr(0, start);
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column =
      (lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

nlohmann::json JsonFile::Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw LoadError(file.string(), "", "cannot open the file");
  std::stringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw LoadError(file.string(), "", "cannot read the file");
  return Parse(text.str(), file.string());
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& file) {
  // The parser builds values with a stack of its own; the callback stops it at the first value
  // that opens too deep, before the document grows any deeper.
  auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if (depth >= kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start))
      throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text, limitDepth, true, true);
  } catch (const TooDeep&) {
    throw LoadError(file, "",
                    "values nest more than " + std::to_string(kMaxDepth) + " levels deep");
  } catch (const nlohmann::json::parse_error& failure) {
    throw LoadError(file, "", std::string("not valid JSON: ") + failure.what());
  } catch (const nlohmann::json::exception& failure) {
    // A number out of range: "number overflow parsing '1e999'", which says nothing of where.
    FailurePosition position;
    nlohmann::json::sax_parse(text, &position, nlohmann::json::input_format_t::json, false, true);
    throw LoadError(file, "", std::string(failure.what()) + " at " + PlaceOf(text, position));
  }
}

}  // namespace engine
