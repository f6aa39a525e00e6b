// Our side of the render peer pairs (bench/peer/render-pairs runs it beside the Godot 3 project
// in bench/peer/render/godot, which builds the same scenes): a 1280 x 720 window (under Xvfb on
// the software rasteriser), frames unpaced and presented, as a player's game draws them.
//   render_peer primitives|room [frames]
// "primitives": 2,000 boxes, spheres, cylinders and capsules on a ground under a shadowed sun.
// "room": a closed room of about 30 boxes lit by 8 point lights of 4 m range and a dim sun.
// After a second of warm-up frames it prints "frame_median_ms=<ms> frames=<n>
// all_threads_cpu_ms=<ms>" on one line, the last the CPU time of all the process's threads (the
// rasteriser's workers too) per timed frame.
// With RENDER_PEER_SCREENSHOT=<file.png> frames are drawn off-screen and copied to the window
// (a little slower) and the last one is saved, to compare the two sides' pictures.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InstallUi.h"

namespace {

using namespace engine;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

MeshRenderer& Add(Engine& engine, PrimitiveShape shape, Vec3 position, Vec3 scale, Vec3 euler,
                  const std::shared_ptr<const Material>& material) {
  SceneNode& node = engine.CreateNode("Thing");
  node.SetPosition(position);
  node.SetLocalScale(scale);
  node.SetEulerAngles(euler);
  auto* renderer = node.Add<MeshRenderer>();
  renderer->shape = shape;
  renderer->SetSharedMaterial(material);
  return *renderer;
}

void Camera(Engine& engine, Vec3 position, Vec3 euler) {
  SceneNode& node = engine.CreateNode("Camera");
  node.SetTag("MainCamera");
  node.SetPosition(position);
  node.SetEulerAngles(euler);
  node.Add<engine::Camera>();
}

Light& Sun(Engine& engine, Vec3 euler, float intensity, bool shadows) {
  SceneNode& node = engine.CreateNode("Sun");
  node.SetEulerAngles(euler);
  Light* light = node.Add<Light>();
  light->intensity = intensity;
  light->shadows = shadows;
  return *light;
}

// The same field as the render benchmark's: a 50 x 40 grid a unit apart, in eight colours.
void BuildPrimitives(Engine& engine) {
  Camera(engine, {0, 12, -30}, {20, 0, 0});
  Sun(engine, {50, 30, 0}, 1.0f, true);
  std::vector<std::shared_ptr<const Material>> palette;
  for (int i = 0; i < 8; ++i)
    palette.push_back(Material::OfColor({0.2f + 0.1f * i, 0.8f - 0.08f * i, 0.5f, 1.0f}));
  const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere,
                                   PrimitiveShape::Cylinder, PrimitiveShape::Capsule};
  for (int i = 0; i < 2000; ++i)
    Add(engine, shapes[i % 4],
        {static_cast<float>(i % 50) - 25.0f, 0.5f, static_cast<float>(i / 50)}, Vec3(1),
        {0, static_cast<float>(i * 7 % 360), 0}, palette[i % palette.size()]);
  Add(engine, PrimitiveShape::Plane, {0, 0, 0}, {10, 1, 10}, Vec3(0),
      Material::OfColor(Color::White()));
}

// A 12 x 12 m room 3 m high seen from one end: 6 x 5 boxes of varied size and turn on the
// floor, 8 coloured point lights 2.5 m up, and a dim sun through the missing ceiling.
void BuildRoom(Engine& engine) {
  Camera(engine, {0, 2.2f, -5.5f}, {15, 0, 0});
  Sun(engine, {60, 20, 0}, 0.2f, false);
  const auto white = Material::OfColor({0.85f, 0.85f, 0.8f, 1});
  Add(engine, PrimitiveShape::Box, {0, -0.1f, 0}, {12, 0.2f, 12}, Vec3(0), white);
  Add(engine, PrimitiveShape::Box, {0, 1.5f, 6.1f}, {12, 3, 0.2f}, Vec3(0), white);
  Add(engine, PrimitiveShape::Box, {0, 1.5f, -6.1f}, {12, 3, 0.2f}, Vec3(0), white);
  Add(engine, PrimitiveShape::Box, {6.1f, 1.5f, 0}, {0.2f, 3, 12}, Vec3(0), white);
  Add(engine, PrimitiveShape::Box, {-6.1f, 1.5f, 0}, {0.2f, 3, 12}, Vec3(0), white);
  std::vector<std::shared_ptr<const Material>> palette;
  for (int i = 0; i < 5; ++i)
    palette.push_back(Material::OfColor({0.3f + 0.12f * i, 0.6f - 0.08f * i, 0.4f + 0.1f * i, 1}));
  for (int i = 0; i < 30; ++i) {
    const float size = 0.6f + 0.15f * static_cast<float>(i % 4);
    Add(engine, PrimitiveShape::Box,
        {-4.5f + 1.8f * static_cast<float>(i % 6), size * 0.5f,
         -3.5f + 1.8f * static_cast<float>(i / 6)},
        Vec3(size), {0, static_cast<float>(i * 23 % 90), 0}, palette[i % palette.size()]);
  }
  const Color colors[] = {
      {1, 0.6f, 0.3f, 1}, {0.4f, 0.7f, 1, 1}, {1, 1, 0.8f, 1}, {0.6f, 1, 0.5f, 1}};
  for (int i = 0; i < 8; ++i) {
    SceneNode& node = engine.CreateNode("Bulb");
    node.SetPosition(
        {-4.5f + 3.0f * static_cast<float>(i % 4), 2.5f, -2.0f + 4.0f * static_cast<float>(i / 4)});
    Light* light = node.Add<Light>();
    light->type = LightType::Point;
    light->range = 4;
    light->intensity = 1.2f;
    light->color = colors[i % 4];
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string pair = argc > 1 ? argv[1] : "";
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
  if (pair != "primitives" && pair != "room") {
    std::fprintf(stderr, "usage: render_peer primitives|room [frames]\n");
    return 2;
  }
  Engine engine(EngineOptions{"content"});
  InstallUi(engine);
  InstallRender(engine);
  DesktopOptions options;
  options.rememberSize = false;
  options.vsync = false;
  options.targetFrameRate = 0;
  options.defaultSize = {1280, 720};
  const char* screenshot = std::getenv("RENDER_PEER_SCREENSHOT");
  options.readableFrames = screenshot != nullptr;
  DesktopPlatform platform(engine, options);
  if (pair == "primitives")
    BuildPrimitives(engine);
  else
    BuildRoom(engine);
  for (int i = 0; i < 60; ++i) platform.RunOneFrame();
  std::vector<double> frameMs;
  const double cpuBefore = ProcessCpuSeconds();
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    platform.RunOneFrame();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  if (screenshot) engine.System<RenderSystem>().SaveScreenshot(screenshot);
  std::sort(frameMs.begin(), frameMs.end());
  const double cpuMs = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / frames;
  std::printf("frame_median_ms=%.3f frames=%d all_threads_cpu_ms=%.3f\n",
              frameMs[frameMs.size() / 2], frames, cpuMs);
  return 0;
}
