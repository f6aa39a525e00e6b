/*
 * Loads string tables from a folder and answers text lookups in the selected locale. Get picks the
 * cell, falls back to English and then to the key, and passes any text it finds through
 * NameControls to fill in control names. Locale and device changes share one listener list,
 * because either can alter the finished text. Lookups are const but record what they have already
 * warned about, so a label that asks again doesn't flood the log.
 */
#include "engine/locale/LocalizedStrings.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/locale/CsvReader.h"

namespace engine {
namespace {

constexpr int kEnglish = 0;

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Thrown as CsvError so that LoadTable's single catch also covers files that can't be opened.
  if (!in) throw CsvError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Clears tables and errors, but keeps the selected locale, device, listeners and warning records.
// IsInitialized() turns true last, whether or not loading succeeded.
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
    // The table is named after the file without its extension, so "Controls.csv" becomes
    // "Controls". If parsing throws, nothing is inserted.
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
  // Before any selection selected_ is -1, so choosing index 0 for the first time does notify, even
  // though lookups already used English.
  if (index == selected_) return true;
  selected_ = index;
  NotifyListeners();
  return true;
}

void LocalizedStrings::SetControlDevice(std::string_view device) {
  if (device == device_) return;
  device_ = device;
  NotifyListeners();
}

void LocalizedStrings::NotifyListeners() {
  const Locale& locale = AvailableLocales()[selected_ < 0 ? kEnglish : selected_];
  // Copy so a listener may add or remove listeners while being told.
  const auto listeners = listeners_;
  // Because of the copy, a listener removed during this round is still called in it, and one added
  // waits for the next change.
  for (const auto& [id, listener] : listeners) listener(locale);
}

const Locale* LocalizedStrings::SelectedLocale() const {
  return selected_ < 0 ? nullptr : &AvailableLocales()[selected_];
}

LocalizedStrings::ListenerId LocalizedStrings::AddLocaleChangedListener(
    LocaleChangedListener listener) {
  // Ids count up from 1 and aren't handed out again on removal, so removing with an old id can't
  // hit a newer listener.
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
    if (warnedTables_.emplace(table).second) {
      spdlog::warn("string table \"{}\" is not loaded; showing keys", table);
    }
    return std::string(key);
  }
  const int locale = selected_ < 0 ? kEnglish : selected_;
  // The selected locale is checked separately because Find hides whether it had to fall back to
  // English.
  if (!found->second.Find(key, locale)) WarnMissingOnce(table, key, locale);
  const std::string* text = Find(found->second, key, locale);
  // A key returned as the last resort is left as it is, with no placeholders replaced.
  return text ? NameControls(*text, locale) : std::string(key);
}

const std::string* LocalizedStrings::Find(const StringTable& table, std::string_view key,
                                          int locale) const {
  if (const std::string* text = table.Find(key, locale)) return text;
  return table.Find(key, kEnglish);
}

// Replaces placeholders from left to right. With device "Touch", "Press {Use}" looks up
// "Use.Touch" and then "Use.Keyboard", each in the locale first and in English second.
std::string LocalizedStrings::NameControls(std::string text, int locale) const {
  const auto controls = tables_.find(kControlsTable);
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    // An opening brace that is never closed ends the scan, and the rest of the text stays as
    // written.
    if (close == std::string::npos) break;
    const std::string action = text.substr(open + 1, close - open - 1);
    const std::string* name = nullptr;
    if (controls != tables_.end()) {
      name = Find(controls->second, action + "." + device_, locale);
      if (!name) name = Find(controls->second, action + ".Keyboard", locale);
    }
    if (!name) {
      if (warnedControls_.emplace(action).second)
        spdlog::warn("no control named for \"{{{}}}\" in table \"{}\"", action, kControlsTable);
      open = close + 1;
      continue;
    }
    text.replace(open, close - open + 1, *name);
    // Continues after the inserted name, so braces inside it aren't expanded; a name containing
    // its own placeholder would otherwise loop forever. If "{Use}" at 6 becomes "E", the search
    // resumes at 7.
    open += name->size();
  }
  return text;
}

void LocalizedStrings::WarnMissingOnce(std::string_view table, std::string_view key,
                                       int locale) const {
  // emplace reports false for a combination already recorded, so the same key can still warn once
  // for each other locale.
  if (!warnedMissing_.emplace(std::string(table), std::string(key), locale).second) return;
  spdlog::warn("no \"{}\" text for {}/{}; falling back to English, then to the key",
               AvailableLocales()[locale].code, table, key);
}

}  // namespace engine
