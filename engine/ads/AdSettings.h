// AdSettings are the advertising settings of the game: the interstitial's ad unit, the targeting
// keyword of every request, the privacy-policy address the menu opens, whether the device counts
// as offline (house adverts then fail to load, as a network SDK would), the close delay of house
// adverts and the house adverts themselves. Read from content/ads.json when the file exists:
//   { "adUnitId": "...", "keyword": "...", "privacyPolicyUrl": "...", "offline": false,
//     "closeDelaySeconds": 2, "houseAds": [ {"title": {"en": "...", "es": "..."},
//     "picture": "textures/..."} ] }
// A house advert's title gives its text per locale code; English is required, since a language
// without its own text shows the English one. A title given as plain text is the English text.
// Keys left out keep their defaults; the game may override any value after reading.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HouseAdvert {
  std::string title;  // English
  std::string picture;
  std::map<std::string, std::string, std::less<>> titles;  // by locale code

  // The title in the locale of that code, the English one when it has none.
  const std::string& TitleIn(std::string_view locale) const;
};

struct AdSettings {
  std::string adUnitId = "house-interstitial";
  std::string keyword = "game";
  std::string privacyPolicyUrl = "https://example.com/privacy";
  bool offline = false;
  float closeDelaySeconds = 2.0f;
  std::vector<HouseAdvert> houseAds;

  // The settings of content/ads.json over the defaults; the defaults when the file is absent.
  // Throws LoadError naming the file and the key for a damaged file.
  static AdSettings Read(const std::filesystem::path& file);
};

}  // namespace engine
