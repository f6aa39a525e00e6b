#pragma once

// The locales the game can show, in their fixed order. An index into AvailableLocales() is what
// settings store and what LocalizedStrings::SelectLocale takes.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
  std::string code;         // "en", "es", ... as used in string-table headers
  std::string displayName;  // the language's name in that language, e.g. "Español"
};

// en, es, fr, de, pt, ru, tr (indices 0 to 6).
const std::vector<Locale>& AvailableLocales();

// Index of the locale with this exact code, or -1.
int LocaleIndexOfCode(std::string_view code);

}  // namespace engine
