/*
 * Steps the engine by a constant frame time and prepares input once at construction and again
 * after each frame, so events fed between calls wait for the coming frame.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Engine& engine, Vec2 screenSize)
    : engine_(engine), screenSize_(screenSize) {
  // A system the engine does not have yet is skipped without an error, so the systems have to
  // exist before this object is built.
  if (auto* render = engine.FindSystem<RenderSystem>()) render->SetScreenSize(screenSize);
  if (auto* ui = engine.FindSystem<UiSystem>()) ui->SetScreenSize(screenSize);
  PrepareInput();
}

void HeadlessPlatform::PrepareInput() {
  if (auto* input = engine_.FindSystem<InputSystem>())
    input->PrepareFrame(static_cast<float>(kFrameSeconds));
}

bool HeadlessPlatform::RunOneFrame() {
  // A quit requested earlier runs no frame at all; one requested during the frame lets it finish.
  if (QuitRequested()) return false;
  engine_.RunFrame(kFrameSeconds);
  PrepareInput();
  return !QuitRequested();
}

bool HeadlessPlatform::OpenUrl(std::string_view url) {
  lastUrl_ = url;
  log::Info("headless: would open " + lastUrl_);
  return true;
}

bool HeadlessPlatform::SaveScreenshot(const std::filesystem::path& file) {
  log::Error("headless: no picture to save as " + file.string());
  return false;
}

}  // namespace engine
