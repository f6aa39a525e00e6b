// The frame of every scene of the game's build list, drawn unpaced at 1280 x 720 into a hidden
// window (llvmpipe under Xvfb: run it as `xvfb-run -a -s "-screen 0 1280x720x24"
// build/release/bench/render/scene_bench` from the source folder). Each scene is loaded as the
// game loads it, runs a second of frames to settle (shaders compiled, meshes uploaded, its
// opening moves made), then its frames are timed to the end of GPU work. Per scene it reports
// the median and fastest frame, the CPU time of all the process's threads per frame (the software
// rasteriser's workers included) and the last frame's draw calls and triangles; at the end, the
// median and the slowest scene. Scenes are run in build-list order; --benchmark_filter=Nivel4
// picks some. Saves and preferences go to a fresh folder under the temporary folder.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kSettleFrames = 60;
constexpr int kTimedFrames = 60;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct SceneFigures {
  std::string scene;
  double medianMs;
};
std::vector<SceneFigures> figures;

// One engine and window for the whole run, as the game has: programs compiled for one scene
// stay compiled for the next.
struct Game {
  Game() {
    dataDir = std::filesystem::temp_directory_path() / ("scene_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{"content"});
    app::InstallEngineModules(*engine, dataDir);
    engine::DesktopOptions options;
    options.configFolder = dataDir;
    options.hidden = true;
    options.rememberSize = false;
    options.deviceInput = false;
    options.vsync = false;
    options.targetFrameRate = 0;
    options.defaultSize = {1280, 720};
    options.readableFrames = false;  // drawn straight into the window, as the game draws
    platform = std::make_unique<engine::DesktopPlatform>(*engine, options);
  }
  ~Game() {
    platform.reset();
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::DesktopPlatform> platform;
};

Game& TheGame() {
  static Game game;
  return game;
}

void BM_Scene(benchmark::State& state, const std::string& scene) {
  engine::Engine& engine = *TheGame().engine;
  if (!engine.LoadSceneNow(scene)) {
    state.SkipWithError(("scene does not load: " + scene).c_str());
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) engine.RunFrame(kFrameSeconds);
  glFinish();
  std::vector<double> frameMs;
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(kFrameSeconds);
    glFinish();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  const double median = frameMs[frameMs.size() / 2];
  state.counters["frame_median_ms"] = median;
  state.counters["frame_min_ms"] = frameMs.front();
  state.counters["all_threads_cpu_ms"] =
      (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(frameMs.size());
  const engine::GlRenderer& graphics = *engine.System<engine::RenderSystem>().Graphics();
  state.counters["draw_calls"] = graphics.LastDrawCalls();
  state.counters["triangles"] = static_cast<double>(graphics.LastTriangles());
  figures.push_back({scene, median});
}

void PrintSummary() {
  if (figures.empty()) return;
  std::vector<double> medians;
  for (const auto& f : figures) medians.push_back(f.medianMs);
  std::sort(medians.begin(), medians.end());
  const auto slowest = std::max_element(figures.begin(), figures.end(),
                                        [](auto& a, auto& b) { return a.medianMs < b.medianMs; });
  const double median = medians.size() % 2
                            ? medians[medians.size() / 2]
                            : 0.5 * (medians[medians.size() / 2 - 1] + medians[medians.size() / 2]);
  std::printf("scenes %zu: median frame %.2f ms, slowest %s %.2f ms, under 8.33 ms (120 fps) %zu\n",
              figures.size(), median, slowest->scene.c_str(), slowest->medianMs,
              static_cast<size_t>(std::count_if(medians.begin(), medians.end(),
                                                [](double ms) { return ms < 1000.0 / 120.0; })));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const std::string& scene : TheGame().engine->Scenes().BuildList())
    benchmark::RegisterBenchmark(("Scene/" + scene).c_str(), BM_Scene, scene)
        ->Iterations(kTimedFrames)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
