// PlatformApplication answers the scripts' requests to quit or to open a web address: through the
// platform while one is attached (the window's loop ends, the address goes to the system's
// browser), otherwise by ending the run and logging the address.
#pragma once

#include "engine/core/Application.h"

namespace engine {
class Platform;
}

namespace app {

class PlatformApplication final : public engine::Application {
 public:
  void Attach(engine::Platform* platform) { platform_ = platform; }

  void Quit() override;
  bool QuitRequested() const override;
  bool OpenUrl(const std::string& url) override;

 private:
  engine::Platform* platform_ = nullptr;
  bool quit_ = false;
};

}  // namespace app
