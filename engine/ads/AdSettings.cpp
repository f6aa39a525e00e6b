/*
 * Turns the advertising JSON into settings by laying the keys it finds over the defaults. Each
 * value is checked for its type before it is stored; a mismatch throws a FieldError, which Read
 * rethrows as a LoadError carrying the file's path. Keys it does not know are ignored.
 */
#include "engine/ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/LoadError.h"

namespace engine {

namespace {

using json = nlohmann::json;

std::string TextOf(const json& value, const char* key) {
  if (!value.is_string()) throw FieldError(std::string("'") + key + "' must be text");
  return value.get<std::string>();
}

HouseAdvert AdvertOf(const json& ad) {
  if (!ad.is_object() || !ad.contains("title"))
    throw FieldError("each of 'houseAds' needs a title");
  // A missing picture becomes empty text, while one that is present but not text still fails in
  // TextOf.
  HouseAdvert advert{"", TextOf(ad.value("picture", json("")), "picture"), {}};
  const json& title = ad["title"];
  if (!title.is_object()) {
    advert.title = TextOf(title, "title");
    return advert;
  }
  for (const auto& [locale, text] : title.items()) advert.titles[locale] = TextOf(text, "title");
  if (!advert.titles.count("en") || advert.titles["en"].empty())
    throw FieldError("each title of 'houseAds' needs its English text (\"en\")");
  advert.title = advert.titles["en"];
  return advert;
}

}  // namespace

// With titles en "Play" and es "", both "es" and "fr" give "Play". A title given as plain text
// leaves the map empty, so every locale gets it. The reference points into this advert and lasts
// no longer than it does.
const std::string& HouseAdvert::TitleIn(std::string_view locale) const {
  const auto found = titles.find(locale);
  return found == titles.end() || found->second.empty() ? title : found->second;
}

AdSettings AdSettings::Read(const std::filesystem::path& file) {
  AdSettings settings;
  if (!std::filesystem::exists(file)) return settings;
  // Outside the try, so whatever JsonFile throws reaches the caller unchanged.
  json root = JsonFile::Read(file);
  try {
    if (!root.is_object()) throw FieldError("the file holds one JSON object");
    if (root.contains("adUnitId")) settings.adUnitId = TextOf(root["adUnitId"], "adUnitId");
    if (root.contains("keyword")) settings.keyword = TextOf(root["keyword"], "keyword");
    if (root.contains("privacyPolicyUrl"))
      settings.privacyPolicyUrl = TextOf(root["privacyPolicyUrl"], "privacyPolicyUrl");
    if (root.contains("offline")) {
      if (!root["offline"].is_boolean()) throw FieldError("'offline' must be true or false");
      settings.offline = root["offline"].get<bool>();
    }
    if (root.contains("closeDelaySeconds")) {
      const json& delay = root["closeDelaySeconds"];
      // Zero passes, and the close control is then active as soon as the advert shows.
      if (!delay.is_number() || delay.get<float>() < 0.0f)
        throw FieldError("'closeDelaySeconds' must be a number of seconds");
      settings.closeDelaySeconds = delay.get<float>();
    }
    if (root.contains("houseAds")) {
      const json& ads = root["houseAds"];
      if (!ads.is_array()) throw FieldError("'houseAds' must be an array");
      for (const json& ad : ads) settings.houseAds.push_back(AdvertOf(ad));
    }
  } catch (const FieldError& error) {
    throw LoadError(file.string(), "", error.what());
  } catch (const json::exception& error) {
    throw LoadError(file.string(), "", error.what());
  }
  return settings;
}

}  // namespace engine
