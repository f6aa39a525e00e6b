// HeadlessPlatform runs the engine with no window, no devices and no sound card: every frame is
// exactly 1/60 s of unscaled time, so a play script replays the same way every run. Input comes
// only from what the caller feeds the input state between frames: the next frame's preparation
// runs right after each frame, so what is fed before RunOneFrame is that frame's events; the
// overlays are called with a painter that draws nothing. Opening a web address only records it
// (LastOpenedUrl).
#pragma once

#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform final : public Platform {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit HeadlessPlatform(Engine& engine, Vec2 screenSize = {1280.0f, 720.0f});

  bool RunOneFrame() override;
  Vec2 ScreenSize() const override { return screenSize_; }
  bool OpenUrl(std::string_view url) override;
  const std::string& LastOpenedUrl() const { return lastUrl_; }
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void BeginLoading() override {}
  void ShowLoadingProgress(float) override {}
  void EndLoading() override {}

 private:
  void PrepareInput();
  Engine& engine_;
  Vec2 screenSize_;
  std::string lastUrl_;
};

}  // namespace engine
