// Frame costs of the script machinery: per-frame hooks of 1,000 scripts, looping timed sequences
// (one per node, 1,000 and 10,000 of them, to see growth), and loading a scene file of 2,000 flat
// scripted nodes, parsed each time. bench/peer holds the same cases for a reference engine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"

namespace engine {

// Adds one to a counter and its position times the frame time to a vector, every frame.
class Accumulator : public GameScript {
 public:
  int counter = 0;
  Vec3 sum{0};
  void OnTick() override {
    ++counter;
    sum += Node().Position() * Time().DeltaTime();
  }
};

// Each sequence started from Loop counts once per wait, without end. They share the script's
// counter, so counted is the total of wake-ups over all of them.
class Looper : public GameScript {
 public:
  long counted = 0;
  TimedSequence Loop(double wait) {
    for (;;) {
      co_await WaitSeconds(wait);
      ++counted;
    }
  }
};

}  // namespace engine

using engine::Accumulator;
using engine::Looper;
// The scenes below ask for these scripts by type name, so both must be registered before a scene
// is loaded.
REGISTER_CLASS(Accumulator)
REGISTER_CLASS(Looper)

namespace engine {
namespace {

std::filesystem::path WriteScene(const std::string& name, const nlohmann::json& nodes) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / (name + ".scene.json");
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned. A later call with the same name overwrites it.
  std::ofstream(file) << nlohmann::json{{"nodes", nodes}}.dump();
  return file;
}

void Scripts(benchmark::State& state) {
  nlohmann::json nodes = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i)
    nodes.push_back({{"name", "N" + std::to_string(i)},
                     {"position", {i * 0.1, 0, 0}},
                     {"components", {{{"type", "Accumulator"}}}}});
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  engine.LoadSceneFileNow(WriteScene("bench-scripts", nodes), "Bench");
  // One frame runs before timing starts, which keeps first-frame work out of the result.
  engine.RunFrame(1.0 / 60);
  for (auto _ : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(Scripts)->Unit(benchmark::kMillisecond);

// One looping sequence per node, waits of 20 to 69 ms: a frame's cost should follow the count.
void Sequences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  nlohmann::json nodes = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    nodes.push_back({{"name", "N" + std::to_string(i)}, {"components", {{{"type", "Looper"}}}}});
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  engine.LoadSceneFileNow(WriteScene("bench-sequences", nodes), "Bench");
  std::vector<Looper*> loopers;
  for (const auto& root : engine.SceneRoots()) loopers.push_back(root->Get<Looper>());
  for (int i = 0; i < count; ++i)
    loopers[i]->StartSequence(loopers[i]->Loop(0.02 + (i % 50) * 0.001));
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60);  // past the first waits
  for (auto _ : state) engine.RunFrame(1.0 / 60);
  long steps = 0;
  for (const Looper* looper : loopers) steps += looper->counted;
  state.counters["steps/frame"] =
      benchmark::Counter(static_cast<double>(steps) / (state.iterations() + 60));
}
BENCHMARK(Sequences)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 2,000 flat nodes, each with a position, a rotation and a script.
std::filesystem::path TwoThousandFlatNodes() {
  nlohmann::json nodes = nlohmann::json::array();
  for (int i = 0; i < 2000; ++i)
    nodes.push_back({{"name", "N" + std::to_string(i)},
                     {"position", {i % 50, 0, i / 50}},
                     {"rotation", {0, (i % 36) * 10, 0}},
                     {"components", {{{"type", "Accumulator"}}}}});
  return WriteScene("bench-load", nodes);
}

// A first load into a fresh engine: the file is read and parsed each time.
void LoadCold(benchmark::State& state) {
  std::filesystem::path file = TwoThousandFlatNodes();
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(EngineOptions{std::filesystem::temp_directory_path()});
    state.ResumeTiming();
    engine->LoadSceneFileNow(file, "Bench");
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadCold)->Unit(benchmark::kMillisecond);

// Loading the same scene again (a retry after a death): the parsed file is reused.
void LoadAgain(benchmark::State& state) {
  std::filesystem::path file = TwoThousandFlatNodes();
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  for (auto _ : state) engine.LoadSceneFileNow(file, "Bench");
}
BENCHMARK(LoadAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
