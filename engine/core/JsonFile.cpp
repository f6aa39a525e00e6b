#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/LoadError.h"

namespace engine {
namespace {

struct TooDeep {};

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
    // A number out of range: "number overflow parsing '1e999'".
    throw LoadError(file, "", failure.what());
  }
}

}  // namespace engine
