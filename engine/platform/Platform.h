// Platform is where the engine runs: it owns the frame loop and what lies outside the engine
// (a window, device input, the clock). Both implementations run a frame the same way:
//   1. the input state's PrepareFrame with the frame's unscaled time
//   2. the frame's device events into the input state and the HUD's pointer routing
//   3. engine.RunFrame(seconds)
//   4. present what the render system drew
// DesktopPlatform (an SDL2 window with an OpenGL context) paces frames to its target rate;
// HeadlessPlatform has no window and runs frames of exactly 1/60 s as fast as it can.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class Engine;

class Platform {
 public:
  virtual ~Platform() = default;

  // One frame (see above). Returns false once a quit was requested.
  virtual bool RunOneFrame() = 0;
  // Frames until quit, or until `frames` frames ran when it is positive.
  void Run(long frames = 0);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Drawable size in pixels.
  virtual Vec2 ScreenSize() const = 0;
  // Hands a web address to the system's browser, with no shell in between.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Writes the last drawn frame as a PNG; false (logged) without a picture or when it fails.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

  // Loading screen around long work outside frames (a scene load): call BeginLoading, then
  // ShowLoadingProgress(0..1) as the work goes on; once more than 100 ms have passed since
  // BeginLoading each call shows the loading view at once. EndLoading closes it.
  virtual void BeginLoading() = 0;
  virtual void ShowLoadingProgress(float progress) = 0;
  virtual void EndLoading() = 0;

 private:
  bool quitRequested_ = false;
};

}  // namespace engine
