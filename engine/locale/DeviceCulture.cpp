/*
 * Derives a culture name from the locale environment: the first non-empty variable decides, and
 * its value is cut, checked and re-cased into language and region.
 */
#include "engine/locale/DeviceCulture.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

bool All(std::string_view text, int (*test)(int)) {
  for (const char c : text) {
    // The cast matters: passing a negative char to the ctype functions is undefined.
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string ToCase(std::string_view text, int (*convert)(int)) {
  std::string out;
  for (const char c : text) out += static_cast<char>(convert(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string DeviceCulture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The search ends here even if the value gives "", so LC_ALL=C hides a LANG of es_MX.
    if (value != nullptr && *value != '\0') return FromPosixLocale(value);
  }
  return {};
}

std::string DeviceCulture::FromPosixLocale(std::string_view posixLocale) {
  const std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const std::size_t separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  if (language.size() < 2 || language.size() > 3 || !All(language, std::isalpha)) return {};
  std::string culture = ToCase(language, std::tolower);
  if (separator != std::string_view::npos) {
    const std::string_view region = name.substr(separator + 1);
    // An unusable region is dropped and the language kept: "en_" gives "en".
    if (!region.empty() && All(region, std::isalnum)) culture += "-" + ToCase(region, std::toupper);
  }
  return culture;
}

}  // namespace engine
