// Application is what scripts may ask of the program around the game: to quit, or to open a web
// address in the system browser. The app provides it as an engine service; the desktop one quits
// the window's loop and opens the address with the system's handler (no shell), the headless one
// ends the run and only logs the address.
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  // Returns false when the address could not be handed to the system.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
