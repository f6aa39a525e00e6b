// GameApp is one run of the game: it sets up the log (console and a file in the data folder),
// creates the Engine with every engine module of this build, loads the first scene (--scene, or
// the build list's first) and runs frames.
//
// Which frames: with a play script, headless at exactly 1/60 s per frame until the script ends
// (or --frames); with --window too, the same frames in a 1280 x 720 window (the size headless runs
// lay out for), so the replay can be watched and screenshot lines have a picture to save. Without
// one, in a window when a display exists and the build has the desktop platform, until the window
// closes (or --frames); otherwise headless: the autoplay demo (content/autoplay.play, the story from
// the title; or the scene alone for a few seconds when --scene names one or that file does not
// exist), which says so on the console.
//
// Exit codes: 0 ok, 1 an error (no scene to start, a broken scene or content file, an engine
// error during play; the message says which), 3 a play script failed (its file and line are in
// the message). Bad options exit earlier, from CommandLine, with CLI11's non-zero codes.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/PlayScript.h"

#if GAME_HAS_PLATFORM
#include "engine/platform/Platform.h"
#endif

namespace engine {
class Engine;
}

namespace app {

class PlatformApplication;
class TitleDemo;

class GameApp {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitError = 1;
  static constexpr int kExitPlayScriptFailed = 3;
  // The headless demo's length when the content has no autoplay script.
  static constexpr int kDemoSeconds = 5;

  explicit GameApp(AppOptions options);
  ~GameApp();

  int Run();
  engine::Engine& Engine() { return *engine_; }

 private:
  void ConfigureLog() const;
  // Hands the --safe-area insets to the HUD.
  void ApplySafeArea();
  bool LoadFirstScene();
  // fixedFrameSeconds > 0: every frame is that long (a replay); otherwise real time.
  bool OpenWindow(double fixedFrameSeconds = 0.0);
  PlayScript ChooseScript(bool& isDemo);
  int Play(PlayScript script, bool echo);
  int RunWindowed();
  // One frame through the platform (or straight on the engine when the build has none); false
  // once a quit was requested.
  bool StepFrame();
  bool FrameLimitReached() const;
  void ReportFrame() const;
  void ReportSecond() const;

  void AttachPlatform();

  AppOptions options_;
  std::shared_ptr<PlatformApplication> application_;
  std::unique_ptr<engine::Engine> engine_;
#if GAME_HAS_PLATFORM
  // Declared after the engine so that it goes first: a platform detaches from the engine's
  // systems when it closes.
  std::unique_ptr<engine::Platform> platform_;
#endif
  bool windowed_ = false;
  // The title's idle demo, in a window.
  std::unique_ptr<TitleDemo> demo_;
};

}  // namespace app
