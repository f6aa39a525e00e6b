// Frame costs of the script machinery: per-frame hooks of 1,000 scripts, 10,000 looping timed
// sequences, and loading a 2,000-node scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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

void Sequences(benchmark::State& state) {
  // The braces matter: a list of name-value pairs becomes an object, and one more level around it
  // makes the array of nodes.
  nlohmann::json nodes = {{{"name", "Owner"}, {"components", {{{"type", "Looper"}}}}}};
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  engine.LoadSceneFileNow(WriteScene("bench-sequences", nodes), "Bench");
  auto* looper = engine.FindNode("Owner")->Get<Looper>();
  // The waits run from 0.020 to 0.069 s, 200 sequences on each of 50 values, so the wake-ups
  // spread over several frames. The longest is a little over four frames of 1/60 s.
  for (int i = 0; i < 10000; ++i) looper->StartSequence(looper->Loop(0.02 + (i % 50) * 0.001));
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60);  // past the first waits
  for (auto _ : state) engine.RunFrame(1.0 / 60);
  // counted includes the 60 warm-up frames, so the divisor has to include them as well.
  state.counters["steps/frame"] =
      benchmark::Counter(static_cast<double>(looper->counted) / (state.iterations() + 60));
}
BENCHMARK(Sequences)->Unit(benchmark::kMillisecond);

// 200 parents with 9 children each make the 2,000 nodes; the 1,800 children carry the script.
std::filesystem::path TwoThousandNodeScene() {
  nlohmann::json nodes = nlohmann::json::array();
  for (int i = 0; i < 200; ++i) {
    nlohmann::json children = nlohmann::json::array();
    for (int j = 0; j < 9; ++j)
      children.push_back({{"name", "C" + std::to_string(j)},
                          {"position", {j, 0, 0}},
                          {"rotation", {0, j * 10, 0}},
                          {"components", {{{"type", "Accumulator"}}}}});
    nodes.push_back(
        {{"name", "N" + std::to_string(i)}, {"position", {i, 0, 0}}, {"children", children}});
  }
  return WriteScene("bench-load", nodes);
}

// Loading the same scene again (a retry): its parsed file is reused.
void Load(benchmark::State& state) {
  std::filesystem::path file = TwoThousandNodeScene();
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  for (auto _ : state) engine.LoadSceneFileNow(file, "Bench");
}
// A first load, parsing the file.
void LoadCold(benchmark::State& state) {
  std::filesystem::path file = TwoThousandNodeScene();
  for (auto _ : state) {
    state.PauseTiming();
    // A new engine has no earlier load to reuse, and building it is kept off the clock.
    auto engine = std::make_unique<Engine>(EngineOptions{std::filesystem::temp_directory_path()});
    state.ResumeTiming();
    engine->LoadSceneFileNow(file, "Bench");
    state.PauseTiming();
    // Destroyed here while the clock is paused; left to the end of the scope, it would be timed.
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadCold)->Unit(benchmark::kMillisecond);

BENCHMARK(Load)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(20)
    ->ReportAggregatesOnly(false)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
      // v holds one value per repetition, 20 here, so it isn't empty when the minimum is read.
      return *std::min_element(v.begin(), v.end());
    });

}  // namespace
}  // namespace engine
