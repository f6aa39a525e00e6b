/*
 * Adds the advertising system to an engine once: a second call finds the existing AdSystem and
 * returns before the settings file is read again.
 */
#include "engine/ads/InstallAds.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void InstallAds(Engine& engine) {
  if (engine.FindSystem<AdSystem>()) return;
  AdSettings settings;
  try {
    settings = AdSettings::Read(engine.Options().contentRoot / "ads.json");
  } catch (const LoadError& error) {
    log::Error(std::string("advert settings not used: ") + error.what());
  }
  engine.AddSystem(std::make_unique<AdSystem>(std::move(settings)));
}

}  // namespace engine
