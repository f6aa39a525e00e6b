#pragma once

// The game's localized texts: string tables by table name and entry key, shown in the selected
// locale.
//
// Initialisation: Initialize(folder) reads every "<TableName>.csv" in the folder (see
// StringTable for the format) and then reports IsInitialized() true, so a sequence can wait for
// it. A table that fails to load is left out, its error (file and line) is logged and kept in
// LoadErrors(), and the other tables still load. A missing folder is an error of the same kind;
// initialisation still completes, with no tables.
//
// Locales: the list is AvailableLocales() (en, es, fr, de, pt, ru, tr); SelectLocale(index)
// chooses one. Every text of every locale is held in memory, so switching re-reads nothing from
// disk. Listeners added with AddLocaleChangedListener are told after each real change, so bound
// labels can refresh.
//
// Lookup and fallback: Get(table, key) returns the text of the selected locale (English while
// none is selected). When that cell is empty or the key is missing it returns the English text,
// and when that is missing too, the key itself. Each missing (table, key, locale) is logged once
// as a warning; an unknown table is logged once per table name.
//
// Controls named in texts: "{Action}" in a text stands for the control of the input action
// Action on the device in use, so a prompt can say "Press E" on a keyboard and "Tap Use" on a
// touch screen. Get replaces it with the entry "Action.<device>" of the table "Controls" in the
// selected locale (the device's "Keyboard" entry when that device has none). A placeholder with
// no entry at all stays as written and is logged once. SetControlDevice names the device in use
// ("Keyboard", "Gamepad", "Touch": the input's device names); changing it tells the same
// listeners as a locale change, since the texts now read differently.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/locale/Locale.h"
#include "engine/locale/StringTable.h"

namespace engine {

class LocalizedStrings {
 public:
  using ListenerId = std::uint64_t;
  using LocaleChangedListener = std::function<void(const Locale&)>;

  // --- Initialisation -------------------------------------------------------------------------
  // Loads all tables of the folder, replacing any loaded before.
  void Initialize(const std::filesystem::path& folder);
  bool IsInitialized() const { return initialized_; }
  // One message per file (or folder) that failed, each naming the file and line.
  const std::vector<std::string>& LoadErrors() const { return loadErrors_; }
  bool HasTable(std::string_view table) const;

  // --- Locales --------------------------------------------------------------------------------
  const std::vector<Locale>& Locales() const { return AvailableLocales(); }
  // Selects the locale at index; returns false (and logs) when index is out of range, leaving
  // the selection as it was. Selecting the current locale again notifies nobody.
  bool SelectLocale(int index);
  // -1 while no locale has been selected.
  int SelectedLocaleIndex() const { return selected_; }
  // nullptr while no locale has been selected.
  const Locale* SelectedLocale() const;

  // Listeners are told after a change of locale or of the control device.
  ListenerId AddLocaleChangedListener(LocaleChangedListener listener);
  void RemoveLocaleChangedListener(ListenerId id);

  // --- Controls named in texts -----------------------------------------------------------------
  static constexpr std::string_view kControlsTable = "Controls";
  void SetControlDevice(std::string_view device);
  const std::string& ControlDevice() const { return device_; }

  // --- Lookup ---------------------------------------------------------------------------------
  std::string Get(std::string_view table, std::string_view key) const;

 private:
  void LoadTable(const std::filesystem::path& file);
  void NotifyListeners();
  // The text of the key in the locale, English when that cell is empty; null when neither is.
  const std::string* Find(const StringTable& table, std::string_view key, int locale) const;
  std::string NameControls(std::string text, int locale) const;
  void WarnMissingOnce(std::string_view table, std::string_view key, int locale) const;

  bool initialized_ = false;
  int selected_ = -1;
  std::string device_ = "Keyboard";
  std::map<std::string, StringTable, std::less<>> tables_;
  std::vector<std::string> loadErrors_;
  std::vector<std::pair<ListenerId, LocaleChangedListener>> listeners_;
  ListenerId nextListenerId_ = 1;
  mutable std::set<std::tuple<std::string, std::string, int>> warnedMissing_;
  mutable std::set<std::string, std::less<>> warnedTables_;
  mutable std::set<std::string, std::less<>> warnedControls_;
};

}  // namespace engine
