// Start-up to the first title frame, as the game starts: the engine and its modules, a hidden
// 1280 x 720 window, the build list's first scene loaded and its first frame drawn (to the end
// of GPU work). Argument 0: the program cache folder empty, as on a first run; 1: kept from the
// run before. Run it from the source folder under Xvfb (llvmpipe): `xvfb-run -a -s "-screen 0
// 1280x720x24" build/release/bench/render/startup_bench`. Mesa keeps its own cache of compiled
// shaders too (MESA_SHADER_CACHE_DISABLE=true leaves it out).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

namespace fs = std::filesystem;

void BM_FirstTitleFrame(benchmark::State& state) {
  const fs::path dataDir =
      fs::temp_directory_path() / ("startup_bench_" + std::to_string(getpid()));
  const bool warm = state.range(0) != 0;
  int compiled = 0, loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) fs::remove_all(dataDir / "programs");
    state.ResumeTiming();
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{"content"});
    app::InstallEngineModules(*engine, dataDir);
    engine::DesktopOptions options;
    options.configFolder = dataDir;
    options.programCacheFolder = dataDir / "programs";
    options.hidden = true;
    options.rememberSize = false;
    options.deviceInput = false;
    options.vsync = false;
    options.readableFrames = false;
    auto platform = std::make_unique<engine::DesktopPlatform>(*engine, options);
    engine->LoadSceneNow(engine->Scenes().BuildList().front());
    platform->RunOneFrame();
    glFinish();
    state.PauseTiming();
    const auto& programs = engine->System<engine::RenderSystem>().Graphics()->Programs();
    compiled = programs.Compiled();
    loaded = programs.Loaded();
    platform.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["programs_compiled"] = compiled;
  state.counters["programs_loaded"] = loaded;
  fs::remove_all(dataDir);
}
// The warm run first would find no cache: the cold one fills it.
BENCHMARK(BM_FirstTitleFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
