// InstallAds adds the AdSystem with the settings of content/ads.json (the defaults when the file
// is absent; a damaged file is logged as an error, naming it, and the defaults are used).
#pragma once

namespace engine {

class Engine;

void InstallAds(Engine& engine);

}  // namespace engine
