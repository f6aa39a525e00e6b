/*
 * Holds the fixed locale table, built on first use, and finds a code in it by exact comparison.
 */
#include "engine/locale/Locale.h"

namespace engine {

const std::vector<Locale>& AvailableLocales() {
  // Settings store these indices, so reordering would change what a saved choice means; add new
  // locales at the end.
  static const std::vector<Locale> locales = {
      {"en", "English"},   {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"},
      {"pt", "Português"}, {"ru", "Русский"}, {"tr", "Türkçe"},
  };
  return locales;
}

int LocaleIndexOfCode(std::string_view code) {
  const auto& locales = AvailableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    if (locales[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
