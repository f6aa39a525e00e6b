// Frame costs on this machine's OpenGL (llvmpipe under Xvfb in CI): a scene of 2,000 primitives
// at 1280 x 720 with a shadowed sun, timed to the end of GPU work; and the CPU side of drawing a
// HUD of 200 widgets (layout, text layout and the draw lists, with or without rasterising them).
// The frame benchmark also reports the CPU time of all the process's threads per frame (the
// software rasteriser's worker threads included), a measure of the work that does not depend on
// how busy the machine is. With RENDER_BENCH_SCREENSHOT=<file prefix> it saves the last frame it
// drew as <prefix><argument>.png (read from the window before any swap). Besides the mean, it
// reports the fastest and the median frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HudRenderer.h"
#include "engine/render/ImGuiPainter.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct World {
  World() : engine(EngineOptions{"content"}) {
    InstallUi(engine);
    InstallRender(engine);
    DesktopOptions options;
    options.hidden = true;
    options.rememberSize = false;
    options.vsync = false;
    options.targetFrameRate = 0;
    options.defaultSize = {1280, 720};
    options.readableFrames = false;  // drawn straight into the window, as the game draws
    platform = std::make_unique<DesktopPlatform>(engine, options);
  }
  Engine engine;
  std::unique_ptr<DesktopPlatform> platform;
};

void BM_Frame2000Primitives(benchmark::State& state) {
  World world;
  Engine& engine = world.engine;
  SceneNode& cameraNode = engine.CreateNode("Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetPosition({0, 12, -30});
  cameraNode.SetEulerAngles({20, 0, 0});
  cameraNode.Add<Camera>();
  SceneNode& sun = engine.CreateNode("Sun");
  sun.SetEulerAngles({50, 30, 0});
  sun.Add<Light>()->shadows = state.range(0) != 0;
  std::vector<std::shared_ptr<const Material>> palette;
  for (int i = 0; i < 8; ++i)
    palette.push_back(Material::OfColor({0.2f + 0.1f * i, 0.8f - 0.08f * i, 0.5f, 1.0f}));
  const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere,
                                   PrimitiveShape::Cylinder, PrimitiveShape::Capsule};
  SceneNode* mover = nullptr;
  for (int i = 0; i < 2000; ++i) {
    SceneNode& node = engine.CreateNode("Thing");
    if (i == 1025) mover = &node;  // a sphere in the middle of the field
    node.SetPosition({static_cast<float>(i % 50) - 25.0f, 0.5f, static_cast<float>(i / 50)});
    node.SetEulerAngles({0, static_cast<float>(i * 7 % 360), 0});
    auto* renderer = node.Add<MeshRenderer>();
    renderer->shape = shapes[i % 4];
    renderer->SetSharedMaterial(palette[i % palette.size()]);
  }
  SceneNode& ground = engine.CreateNode("Ground");
  ground.SetLocalScale({10, 1, 10});
  ground.Add<MeshRenderer>()->shape = PrimitiveShape::Plane;
  engine.RunFrame(1.0 / 60);  // compiles the shaders the scene needs
  glFinish();
  double cpuBefore = ProcessCpuSeconds();
  const Vec3 moverHome = mover->Position();
  int frames = 0;
  std::vector<double> frameMs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (state.range(0) == 2)
      mover->SetPosition(moverHome + Vec3{0, 0.25f * static_cast<float>(++frames % 2), 0});
    engine.RunFrame(1.0 / 60);
    glFinish();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // The mean is easily pulled up by other load on the machine; the fastest and the middle frame
  // show the renderer's own cost more steadily.
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["frame_min_ms"] = frameMs.front();
  state.counters["frame_median_ms"] = frameMs[frameMs.size() / 2];
  state.counters["all_threads_cpu_ms"] =
      (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
  const GlRenderer& graphics = *engine.System<RenderSystem>().Graphics();
  state.counters["draw_calls"] = graphics.LastDrawCalls();
  state.counters["triangles"] = static_cast<double>(graphics.LastTriangles());
  if (const char* prefix = std::getenv("RENDER_BENCH_SCREENSHOT"))
    engine.System<RenderSystem>().SaveScreenshot(prefix + std::to_string(state.range(0)) + ".png");
}
// Argument: 0 without the sun's shadow map, 1 with it, 2 with it and one primitive moving every
// frame, so that the shadow map is redrawn every frame (a still scene under a still camera
// draws it once).
BENCHMARK(BM_Frame2000Primitives)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

void BM_Hud200Widgets(benchmark::State& state) {
  World world;
  Engine& engine = world.engine;
  SceneNode& canvasNode = engine.CreateNode("Canvas");
  canvasNode.Add<Canvas>();
  for (int i = 0; i < 200; ++i) {
    SceneNode& node = engine.CreateNode("Widget", &canvasNode);
    auto* layout = node.Add<RectLayout>();
    layout->anchorMin =
        layout->anchorMax = {static_cast<float>(i % 20) / 20, static_cast<float>(i / 20) / 10};
    layout->sizeDelta = {90, 40};
    if (i % 2 == 0) {
      node.Add<Image>()->color = Color{0.2f, 0.3f, 0.8f, 0.8f};
    } else {
      auto* label = node.Add<TextLabel>();
      label->SetFontSize(18);
      label->SetText("Puntos <b>" + std::to_string(i) + "</b> Очки");
    }
  }
  auto& ui = engine.System<UiSystem>();
  GlRenderer& graphics = *engine.System<RenderSystem>().Graphics();
  HudRenderer hud("content");
  const bool rasterise = state.range(0) != 0;
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    ui.UpdateLayout();
    auto& painter = static_cast<ImGuiPainter&>(graphics.BeginScreenLayer({1280, 720}));
    hud.Draw(ui, painter);
    if (rasterise) {
      graphics.EndScreenLayer();
      glFinish();
    } else {
      ImGui::Render();  // builds the vertex lists only
    }
  }
  state.counters["draw_items"] = static_cast<double>(ui.DrawList().size());
  int commands = 0;
  for (int i = 0; i < ImGui::GetDrawData()->CmdListsCount; ++i)
    commands += ImGui::GetDrawData()->CmdLists[i]->CmdBuffer.Size;
  state.counters["draw_commands"] = commands;
  state.counters["all_threads_cpu_us"] =
      (ProcessCpuSeconds() - cpuBefore) * 1e6 / static_cast<double>(state.iterations());
}
// Argument: 0 the CPU side only (layout, text layout, draw lists), 1 also rasterised into the
// window and finished.
BENCHMARK(BM_Hud200Widgets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
