// A hidden 160 x 120 window with graphics attached to an engine that has the render and HUD
// modules, and helpers that build a small scene in code. Tests skip when no OpenGL context can
// be made (no display and no Xvfb).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {

class RenderTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

 protected:
  RenderTest();
  void SetUp() override;

  // A camera at the origin looking along +Z, clearing to black.
  Camera& MakeCamera(const std::string& name, float depth = 0.0f, Vec3 position = {0, 0, 0});
  MeshRenderer& MakeBox(const std::string& name, Vec3 position, Color color, bool lit = false);
  // Draws one frame and reads a pixel from the bottom-left corner.
  void Frame() { engine.RunFrame(1.0 / 60.0); }
  Color Pixel(int x, int y) const { return render->Graphics()->ReadPixel(x, y); }

  Engine engine;
  RenderSystem* render = nullptr;
  std::unique_ptr<DesktopPlatform> platform;
};

// Loose colour comparison for sampled pixels.
::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.1f);

}  // namespace engine::testing
