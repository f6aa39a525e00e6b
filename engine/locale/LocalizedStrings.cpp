/*
 * Loads the .csv files of a folder as string tables and looks texts up by table, key and selected
 * locale. Initialize fills tables_ through LoadTable; a table that fails is logged and noted in
 * loadErrors_ while the others still load. SelectLocale changes the index that Get uses and tells
 * the listeners. Get falls back from the selected locale to English and then to the key, so there
 * is something to show even before a locale is chosen.
 */
#include "engine/locale/LocalizedStrings.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/locale/CsvReader.h"

namespace engine {
namespace {

// Must stay the index of "en" in AvailableLocales().
constexpr int kEnglish = 0;

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CsvError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Can run again: tables and errors start afresh, while the selected locale, the listeners and the
// record of warnings are kept. initialized_ becomes true even when the folder is not found.
void LocalizedStrings::Initialize(const std::filesystem::path& folder) {
  initialized_ = false;
  tables_.clear();
  loadErrors_.clear();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    loadErrors_.push_back(folder.string() + ": string-table folder not found");
    spdlog::error("{}", loadErrors_.back());
  } else {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (entry.is_regular_file() && entry.path().extension() == ".csv") {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());  // stable load order, so errors read the same way
    for (const auto& file : files) LoadTable(file);
  }
  initialized_ = true;
}

void LocalizedStrings::LoadTable(const std::filesystem::path& file) {
  try {
    // Reading and parsing finish before the insert, so a CsvError leaves no entry for this file.
    // The stem names the table: "Menu.csv" becomes "Menu".
    tables_.insert_or_assign(file.stem().string(),
                             StringTable::FromCsv(ReadWholeFile(file), file.string()));
  } catch (const CsvError& e) {
    loadErrors_.push_back(e.what());
    spdlog::error("string table not loaded: {}", e.what());
  }
}

bool LocalizedStrings::HasTable(std::string_view table) const {
  return tables_.find(table) != tables_.end();
}

bool LocalizedStrings::SelectLocale(int index) {
  const int count = static_cast<int>(AvailableLocales().size());
  if (index < 0 || index >= count) {
    spdlog::warn("locale index {} is outside 0..{}; locale unchanged", index, count - 1);
    return false;
  }
  if (index == selected_) return true;
  // Set before the calls, so a listener that asks for texts already gets the new locale.
  selected_ = index;
  // Copy so a listener may add or remove listeners while being told.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(AvailableLocales()[index]);
  return true;
}

const Locale* LocalizedStrings::SelectedLocale() const {
  return selected_ < 0 ? nullptr : &AvailableLocales()[selected_];
}

LocalizedStrings::ListenerId LocalizedStrings::AddLocaleChangedListener(
    LocaleChangedListener listener) {
  const ListenerId id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void LocalizedStrings::RemoveLocaleChangedListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

std::string LocalizedStrings::Get(std::string_view table, std::string_view key) const {
  const auto found = tables_.find(table);
  if (found == tables_.end()) {
    // The insertion succeeds only the first time, so each missing table is logged once.
    if (warnedTables_.emplace(table).second) {
      spdlog::warn("string table \"{}\" is not loaded; showing keys", table);
    }
    return std::string(key);
  }
  const int locale = selected_ < 0 ? kEnglish : selected_;
  if (const std::string* text = found->second.Find(key, locale)) return *text;
  // With locale 1 selected, a missing text is warned about and then sought at index 0. With
  // English selected the second search repeats the first, and the key is returned.
  WarnMissingOnce(table, key, locale);
  if (const std::string* english = found->second.Find(key, kEnglish)) return *english;
  return std::string(key);
}

void LocalizedStrings::WarnMissingOnce(std::string_view table, std::string_view key,
                                       int locale) const {
  // The locale is part of the record, so the same key warns once more for another locale.
  if (!warnedMissing_.emplace(std::string(table), std::string(key), locale).second) return;
  spdlog::warn("no \"{}\" text for {}/{}; falling back to English, then to the key",
               AvailableLocales()[locale].code, table, key);
}

}  // namespace engine
