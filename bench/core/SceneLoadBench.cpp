// How long each scene of the game takes to load, as the game loads it: a fresh engine with the
// game's modules and an empty data folder, the title scene loaded first (not timed), then the
// scene. The first load in the process also decodes the clips the scene brings (once per run);
// "first" gives that load's time, the mean the loads after it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;

fs::path DataFolder() {
  return fs::temp_directory_path() / ("scene-load-bench-" + std::to_string(::getpid()));
}

void LoadScene(benchmark::State& state, const std::string& scene) {
  double first = -1.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{kContent});
    app::InstallEngineModules(*engine, DataFolder(), true);
    if (!engine->LoadSceneNow("Menu")) state.SkipWithError("the title scene does not load");
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    if (!engine->LoadSceneNow(scene)) state.SkipWithError("the scene does not load");
    if (first < 0.0)
      first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                  .count();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["first_ms"] = first;
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::Configure({.console = false});
  std::vector<std::string> scenes;
  {
    engine::Engine engine(engine::EngineOptions{kContent});
    scenes = engine.Scenes().BuildList();
  }
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("LoadScene/" + scene).c_str(), LoadScene, scene)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(DataFolder());
  return 0;
}
