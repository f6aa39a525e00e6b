/*
 * Remembers a quit request and passes requests on to the attached platform. Attach can be given
 * null, so the pointer is tested on each use and the log stands in for a browser.
 */
#include "app/PlatformApplication.h"

#include "engine/core/Log.h"

#if GAME_HAS_PLATFORM
#include "engine/platform/Platform.h"
#endif

namespace app {

void PlatformApplication::Quit() {
  engine::log::Info("quit requested");
  quit_ = true;
#if GAME_HAS_PLATFORM
  if (platform_) platform_->RequestQuit();
#endif
}

bool PlatformApplication::QuitRequested() const {
  return quit_;
}

bool PlatformApplication::OpenUrl(const std::string& url) {
#if GAME_HAS_PLATFORM
  if (platform_) return platform_->OpenUrl(url);
#endif
  engine::log::Info("open in the browser: " + url);
  return false;
}

}  // namespace app
