// AdSettings are the advertising settings of the game: the interstitial's ad unit, the targeting
// keyword of every request, the privacy-policy address the menu opens, whether the device counts
// as offline (house adverts then fail to load, as a network SDK would), the close delay of house
// adverts and the house adverts themselves. Read from content/ads.json when the file exists:
//   { "adUnitId": "...", "keyword": "...", "privacyPolicyUrl": "...", "offline": false,
//     "closeDelaySeconds": 2, "houseAds": [ {"title": "...", "picture": "textures/..."} ] }
// Keys left out keep their defaults; the game may override any value after reading.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct HouseAdvert {
  std::string title;
  std::string picture;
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
