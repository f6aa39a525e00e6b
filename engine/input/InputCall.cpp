/*
 * Breaks call notation into a name and a map of float parameters. ParseList cuts the text into
 * entries and passes each to Parse, which reuses the same splitter on what lies between the
 * parentheses. The pieces are views into the caller's text; only what ends up in the result is
 * copied.
 */
#include "engine/input/InputCall.h"

#include <algorithm>
#include <charconv>

#include "engine/input/InputError.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A separator counts only at depth 0: "Clamp(min=0,max=1);Invert" gives two parts, as the comma
// sits at depth 1. The loop runs one step past the end to push the last part. Adjacent separators
// give an empty part, which Parse rejects.
std::vector<std::string_view> SplitOutsideParentheses(std::string_view text,
                                                      std::string_view separators) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] == '(') ++depth;
    if (!end && text[i] == ')') --depth;
    if (end || (depth == 0 && separators.find(text[i]) != std::string_view::npos)) {
      parts.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return parts;
}

float ParseNumber(std::string_view text, std::string_view whole) {
  if (text == "true") return 1.0f;
  if (text == "false") return 0.0f;
  float value = 0.0f;
  // The number must use up the whole text, so "2x" fails.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    throw InputError("\"" + std::string(whole) + "\": \"" + std::string(text) +
                     "\" is not a number");
  }
  return value;
}

}  // namespace

InputCall InputCall::Parse(std::string_view text) {
  text = Trim(text);
  InputCall call;
  const std::size_t open = text.find('(');
  call.name = std::string(Trim(text.substr(0, open)));
  if (call.name.empty()) throw InputError("\"" + std::string(text) + "\": missing name");
  if (open == std::string_view::npos) return call;
  if (text.back() != ')') throw InputError("\"" + std::string(text) + "\": missing ')'");
  // For "Clamp(min=0)", size 12 and open 5 give substr(6, 5), which is "min=0".
  const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
  // "Press()" is accepted here; the splitter would return one empty parameter and fail on the
  // missing '='.
  if (Trim(inside).empty()) return call;
  for (const std::string_view parameter : SplitOutsideParentheses(inside, ",")) {
    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos) {
      throw InputError("\"" + std::string(text) + "\": parameter \"" + std::string(parameter) +
                       "\" has no '='");
    }
    // When a key is repeated, the last value stands.
    call.parameters[std::string(Trim(parameter.substr(0, equals)))] =
        ParseNumber(Trim(parameter.substr(equals + 1)), text);
  }
  return call;
}

std::vector<InputCall> InputCall::ParseList(std::string_view text) {
  std::vector<InputCall> calls;
  if (Trim(text).empty()) return calls;
  for (const std::string_view entry : SplitOutsideParentheses(text, ";,")) {
    calls.push_back(Parse(entry));
  }
  return calls;
}

float InputCall::Parameter(std::string_view key, float fallback) const {
  const auto found = parameters.find(key);
  return found == parameters.end() ? fallback : found->second;
}

// Keys are compared with case, so "Min" does not pass for "min".
void InputCall::RequireOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : parameters) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      throw InputError("\"" + name + "\" has no parameter \"" + key + "\"");
    }
  }
}

}  // namespace engine
