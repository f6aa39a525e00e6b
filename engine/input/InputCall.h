#pragma once

// The "Name(param=value,...)" notation of processors, interactions and composites in input-action
// files, e.g. "Clamp(min=-2,max=2)", "Press", "1DAxis(minValue=0)". A list separates entries with
// ';' or with ',' outside parentheses. Parameter values are numbers; "true"/"false" read as 1/0.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputCall {
  std::string name;
  std::map<std::string, float, std::less<>> parameters;

  // Throw InputError with a message about the text (the caller adds the file and binding).
  static InputCall Parse(std::string_view text);
  static std::vector<InputCall> ParseList(std::string_view text);

  float Parameter(std::string_view key, float fallback) const;
  // Throws InputError when a parameter is not one of `known`.
  void RequireOnly(std::initializer_list<std::string_view> known) const;
};

}  // namespace engine
