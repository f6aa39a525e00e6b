// PreferenceStore: the player's settings (volume, brightness, sensitivity, language, ...) as
// named float, int and string values that persist across runs.
//
// Every read names the default to use when the key is absent or holds another type:
//
//   PreferenceStore prefs = PreferenceStore::ForUser("Studio", "Game");
//   float volume = prefs.GetFloat("Volume", 0.7f);
//   prefs.SetFloat("Volume", 0.5f);   // on disk when this returns
//
// A Set that changes a value writes the whole store at once, atomically (see DataFolder), so
// a setting survives a crash right after it was made; setting a value it already holds
// writes nothing. A write that fails is logged and the value stays set in memory, to be
// written by the next change or Save().
//
// The file is a small JSON object, one member per key: floats are JSON numbers with a
// decimal point or exponent, ints are integral JSON numbers, strings are JSON strings. A
// GetFloat of an int value converts it; a GetInt of a float value gives the default.
// A file that cannot be read or parsed is damaged: moved aside (DataFolder::MoveAside) with an
// error line in the log, and the store starts empty, so every read gets its default. That
// includes anything but a regular file, a file over DataFolder::kMaxReadBytes and values
// nested more than kMaxDepth deep. A single member of another JSON type is dropped with an
// error line.
//
// Not thread-safe: use from the game's main thread.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Result.h"

namespace engine {

class PreferenceStore {
 public:
  static constexpr std::string_view kDefaultFileName = "preferences.json";
  // The store is one flat object; deeper values are only ever someone else's damage.
  static constexpr int kMaxDepth = 32;

  // Opens the store kept in `fileName` of `folder`, reading it if it exists.
  explicit PreferenceStore(DataFolder folder, std::string fileName = std::string(kDefaultFileName));

  // The store in the user's configuration folder (DataFolder::UserConfig: $GAME_CONFIG_DIR,
  // else $XDG_CONFIG_HOME/<org>/<app>, else ~/.config/<org>/<app>).
  static PreferenceStore ForUser(std::string_view organization, std::string_view application);

  float GetFloat(std::string_view key, float defaultValue) const;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;

  void SetFloat(std::string_view key, float value);
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  // Removes the key (and writes the store) if it is there.
  void DeleteKey(std::string_view key);

  // Writes the whole store now.
  Result<void> Save();

  // Where the store lives.
  std::filesystem::path FilePath() const { return folder_.PathOf(fileName_); }

 private:
  using Value = std::variant<float, std::int32_t, std::string>;

  void Load();
  // Parses the file's bytes into document; returns what is wrong, or nothing.
  static std::string Parse(const std::vector<std::uint8_t>& bytes, nlohmann::json& document);
  void Store(std::string_view key, Value value);
  std::string ToJson() const;

  DataFolder folder_;
  std::string fileName_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
