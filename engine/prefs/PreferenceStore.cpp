/*
 * Holds settings in a typed map and mirrors them to one JSON file. Construction loads that file
 * once; from then on the getters answer from the map alone, and a set or delete that changes the
 * map rewrites the whole file. The form of a JSON number carries its type, so ToJson and Load have
 * to agree on it: a number with a decimal point or exponent is a float, a bare integer an int.
 */
#include "engine/prefs/PreferenceStore.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

// The float's shortest decimal form as a double, so the file says 0.7 rather than
// 0.699999988079071 and reading it back gives the same float.
double ShortestDouble(float value) {
  char text[32];
  // to_chars writes no terminator, so one byte is held back for the one that strtod needs.
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

std::optional<std::int32_t> AsInt32(const nlohmann::json& value) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // The parser holds non-negative integers as unsigned, and is_number_integer is true for them
  // too, so this test goes first: 18446744073709551615 read as a signed 64-bit number would become
  // -1 and pass the range check.
  if (value.is_number_unsigned()) {
    const std::uint64_t number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const std::int64_t number = value.get<std::int64_t>();
    if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& value) {
  // Integers are refused, so that a 5 in the file stays an int in Load.
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  // A double outside float's range, such as 1e39, must not reach the cast. The negated <= also
  // turns away NaN, for which every comparison is false.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(number);
}

// The start of a value's JSON text, for a log line.
std::string Excerpt(const nlohmann::json& value) {
  constexpr std::size_t kLength = 60;
  std::string text = value.dump();
  if (text.size() > kLength) text = text.substr(0, kLength) + "...";
  return text;
}

}  // namespace

PreferenceStore::PreferenceStore(DataFolder folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
  Load();
}

PreferenceStore PreferenceStore::ForUser(std::string_view organization,
                                         std::string_view application) {
  return PreferenceStore(DataFolder::UserConfig(organization, application));
}

std::string PreferenceStore::Parse(const std::vector<std::uint8_t>& bytes,
                                   nlohmann::json& document) {
  // The parser stops at the first value that opens too deep, before the document grows deeper.
  struct TooDeep {};
  // The top-level object opens at depth 0, so 32 nested levels pass and the 33rd, opening at depth
  // 32, throws.
  auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if (depth >= kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start))
      throw TooDeep{};
    return true;
  };
  try {
    // Comments in the file are accepted but not kept: the next Save writes only the values.
    document = nlohmann::json::parse(bytes.begin(), bytes.end(), limitDepth,
                                     /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const TooDeep&) {
    return "values nest more than " + std::to_string(kMaxDepth) + " levels deep";
  } catch (const nlohmann::json::exception& error) {
    return error.what();
  }
  // An empty string means success to Load. Valid JSON such as [1, 2] still counts as damage,
  // because only an object has keys.
  return document.is_object() ? "" : "the top level is not a JSON object";
}

void PreferenceStore::Load() {
  // A missing file is the normal first run, so nothing is logged.
  if (!folder_.Exists(fileName_)) return;
  const Result<std::vector<std::uint8_t>> bytes = folder_.ReadAll(fileName_);
  nlohmann::json document;
  // A failed read and a failed parse end up in the same text, so both take the damage path below.
  const std::string damage = bytes ? Parse(bytes.Value(), document) : bytes.ErrorMessage();
  if (!damage.empty()) {
    // Moved before anything can call Save, which would otherwise write over the player's old file.
    const Result<std::filesystem::path> aside = folder_.MoveAside(fileName_);
    spdlog::error("preferences file '{}' is damaged ({}); {}; defaults apply", FilePath().string(),
                  damage,
                  aside ? "moved to '" + aside.Value().string() + "'" : aside.ErrorMessage());
    return;
  }

  for (const auto& [key, value] : document.items()) {
    if (const std::optional<float> number = AsFloat(value)) {
      values_.emplace(key, *number);
    } else if (const std::optional<std::int32_t> integer = AsInt32(value)) {
      values_.emplace(key, *integer);
    } else if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      // The member is left out of values_, so the next Save also drops it from the file.
      spdlog::error(
          "preference '{}' in '{}' is not a float, a 32-bit int or a string ({}); ignored", key,
          FilePath().string(), Excerpt(value));
    }
  }
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (const float* value = std::get_if<float>(&found->second)) return *value;
  // Lets a plain 1 in the file serve as 1.0. Ints beyond 2^24 round to the nearest float: 16777217
  // comes back as 16777216.
  if (const std::int32_t* value = std::get_if<std::int32_t>(&found->second)) {
    return static_cast<float>(*value);
  }
  return defaultValue;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::int32_t* value = std::get_if<std::int32_t>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

// Returns a copy, so the result stays valid when the key is later changed or deleted.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity: the library would write null, which Load drops.
  if (!std::isfinite(value)) {
    spdlog::error("preference '{}' not set: {} is not a finite number", key, value);
    return;
  }
  Store(key, value);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  Store(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

// True whatever the value's type, so a getter of another type may still return its default.
bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Save();
}

void PreferenceStore::Store(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // Variants are equal only when they hold the same type, so replacing int 1 with float 1.0
    // counts as a change and is written.
    if (found->second == value) return;
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // The result can be dropped here because Save has already logged a failure.
  Save();
}

Result<void> PreferenceStore::Save() {
  Result<void> written = folder_.WriteAtomically(fileName_, ToJson());
  if (!written) spdlog::error("preferences not saved: {}", written.ErrorMessage());
  return written;
}

std::string PreferenceStore::ToJson() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const float* number = std::get_if<float>(&value)) {
      // A whole float keeps its type through the double: 1.0f is written as 1.0, not 1, and loads
      // as a float again.
      document[key] = ShortestDouble(*number);
    } else if (const std::int32_t* integer = std::get_if<std::int32_t>(&value)) {
      document[key] = *integer;
    } else {
      document[key] = std::get<std::string>(value);
    }
  }
  return document.dump(2) + "\n";
}

}  // namespace engine
