// TitleDemo plays the story by itself when the title sits idle in a window, as a shop's demo
// unit does. After the idle time on the build list's first scene with no key, click, touch or pad
// press, it starts a session of its own: statics as at launch, a scratch data folder (the player's
// saves and their writes are never touched), the autoplay script played by goals through the
// window's own event queue at 1/60 s a frame, and a caption saying how to stop it. Any press ends
// it, and so does the script's end or failure (logged, never fatal): the scratch session is thrown
// away and the title comes back on the player's own saves, as at launch.
//
//   TitleDemo demo(engine, platform, {.script = ..., .playerData = ..., .idleSeconds = 60});
//   for (;;) { demo.BeforeFrame(); platform.RunOneFrame(); }
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DesktopPlatform;
class Engine;
}  // namespace engine

namespace app {

class PlayScriptRunner;

struct TitleDemoOptions {
  std::filesystem::path script;       // the autoplay script
  std::filesystem::path playerData;   // the player's data folder, given back when the demo ends
  std::filesystem::path scratchData;  // where the demo's session saves (emptied at each start)
  double idleSeconds = 60.0;          // 0: never
};

class TitleDemo {
 public:
  TitleDemo(engine::Engine& engine, engine::DesktopPlatform& platform, TitleDemoOptions options);
  ~TitleDemo();

  // Before each frame: starts the demo when the title has been idle long enough, feeds the
  // script's input while it plays, and ends it at a press or at the script's end.
  void BeforeFrame();
  bool Playing() const { return runner_ != nullptr; }

 private:
  bool TitleIsShowing() const;
  void Start();
  void Stop(const std::string& why);
  // Statics as at launch, nothing kept alive, saves in dataFolder, the title loaded.
  void NewSession(const std::filesystem::path& dataFolder);
  void ShowCaption();

  engine::Engine& engine_;
  engine::DesktopPlatform& platform_;
  TitleDemoOptions options_;
  std::unique_ptr<PlayScriptRunner> runner_;
  uint64_t lastDeviceEvents_ = 0;
  double idleSince_ = 0.0;  // unscaled seconds since start when the last press came
  // The window's input and frame time before the demo took it, given back when it ends.
  bool deviceInputBefore_ = true;
  double frameSecondsBefore_ = 0.0;
};

}  // namespace app
