// Costs of the physics and navigation modules: a world step with 200 dynamic bodies, baking the
// navigation mesh of a large level, and the first 600 frames of 24 or 240 capsule movers chasing
// along mesh paths from a fresh world (bench/peer holds the same case for a reference engine).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameScript.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

SceneNode& StaticBox(Engine& engine, const std::string& name, Vec3 position, Vec3 size,
                     SceneNode* parent = nullptr) {
  SceneNode& node = engine.CreateNode(name, parent);
  node.SetPosition(position);
  node.Add<BoxCollider>()->SetSize(size);
  return node;
}

void BM_StepWith200Bodies(benchmark::State& state) {
  Engine engine(EngineOptions{"bench/data"});
  InstallPhysics(engine);
  PhysicsWorld& world = engine.System<PhysicsWorld>();
  StaticBox(engine, "Floor", {0, -0.5f, 0}, {100, 1, 100});
  std::vector<SceneNode*> bodies;
  for (int i = 0; i < 200; ++i) {
    SceneNode& node = StaticBox(engine, "Body", {0, 0, 0}, {0.8f, 0.8f, 0.8f});
    node.Add<RigidBody>();
    bodies.push_back(&node);
  }
  int step = 0;
  for (auto _ : state) {
    if (step++ % 100 == 0) {  // drop them again before they settle and sleep
      state.PauseTiming();
      for (int i = 0; i < 200; ++i) {
        bodies[i]->SetPosition({(i % 20) * 1.5f - 15, 2.0f + (i / 20) * 1.2f, (i % 7) * 1.1f});
        bodies[i]->Get<RigidBody>()->SetVelocity({0, 0, 0});
      }
      state.ResumeTiming();
    }
    world.FixedStep(0.02);
  }
}
BENCHMARK(BM_StepWith200Bodies)->Unit(benchmark::kMicrosecond);

// Loads an empty scene whose file carries the given "settings" object.
void LoadSettings(Engine& engine, const std::string& settings) {
  auto file = std::filesystem::temp_directory_path() / "physics_bench_settings.scene.json";
  std::ofstream(file) << R"({"settings": )" << settings << R"(, "nodes": []})";
  if (!engine.LoadSceneFileNow(file, "BenchSettings")) std::abort();
}

void BM_BuildMesh100x100With200Obstacles(benchmark::State& state) {
  Engine engine(EngineOptions{"bench/data"});
  InstallPhysics(engine);
  InstallNavigation(engine);
  // A large open level takes cells as wide as the agent's radius: the erosion around walls and
  // crates stays exact, and the bake costs a quarter of the default quarter-unit cells'.
  LoadSettings(engine, R"({"navigation": {"cellSize": 0.5}})");
  SceneNode& level = engine.CreateNode("Level");
  level.Add<NavSurface>();
  StaticBox(engine, "Floor", {0, -0.5f, 0}, {100, 1, 100}, &level);
  for (int i = 0; i < 200; ++i) {
    SceneNode& crate = engine.CreateNode("Crate");
    crate.SetPosition(
        {engine.Random().Range(-45.0f, 45.0f), 0.5f, engine.Random().Range(-45.0f, 45.0f)});
    crate.SetEulerAngles({0, engine.Random().Range(0.0f, 90.0f), 0});
    crate.Add<NavObstacle>()->SetSize({1.5f, 1, 1.5f});
  }
  NavigationSystem& navigation = engine.System<NavigationSystem>();
  for (auto _ : state) {
    navigation.Rebuild();
    benchmark::DoNotOptimize(navigation.HasMesh());
  }
}
BENCHMARK(BM_BuildMesh100x100With200Obstacles)->Unit(benchmark::kMillisecond);

// Chases a fixed target: a fresh mesh path every 0.5 s, 3.5 units/s along it, with gravity.
class Chaser : public GameScript {
 public:
  void OnTick() override {
    float dt = Time().DeltaTime();
    sinceReplan_ += dt;
    Vec3 position = Node().Position();
    if (sinceReplan_ >= 0.5f || path_.empty()) {
      sinceReplan_ = 0;
      path_ = GetEngine().System<NavigationSystem>().FindPath(position, target);
      next_ = 1;
    }
    while (next_ < path_.size() &&
           glm::length(Vec2(path_[next_].x - position.x, path_[next_].z - position.z)) < 0.3f)
      ++next_;
    Vec3 direction(0.0f);
    if (next_ < path_.size()) {
      Vec3 to = path_[next_] - position;
      to.y = 0;
      if (glm::length(to) > 1e-3f) direction = glm::normalize(to);
    }
    auto* mover = Get<CapsuleMover>();
    fall_ = mover->IsGrounded() ? -1.0f : fall_ - 9.81f * dt;
    mover->Move((direction * 3.5f + kUp * fall_) * dt);
  }
  Vec3 target{0.0f};

 private:
  std::vector<Vec3> path_;
  size_t next_ = 0;
  float sinceReplan_ = 1;
  float fall_ = 0;
};

// A 100 × 100 floor split by a wall along z (a gap from z = 40 to 50); the chasers start in rows
// of 12 west of the wall, each chasing a point straight east of it, so their paths go round by
// the gap.
void BuildChaseWorld(Engine& engine, int chasers) {
  InstallPhysics(engine);
  InstallNavigation(engine);
  SceneNode& level = engine.CreateNode("Level");
  level.Add<NavSurface>();
  StaticBox(engine, "Floor", {0, -0.5f, 0}, {100, 1, 100}, &level);
  StaticBox(engine, "Wall", {0, 1.5f, -5}, {1, 3, 90}, &level);
  engine.System<NavigationSystem>().Rebuild();
  for (int i = 0; i < chasers; ++i) {
    const float z = -45.0f + (i / 12) * 2.5f;
    SceneNode& node = engine.CreateNode("Chaser");
    node.SetPosition({-8.0f - (i % 12) * 2.5f, 0.1f, z});
    auto* mover = node.Add<CapsuleMover>();
    mover->SetRadius(0.4f);
    mover->SetHeight(1.8f);
    mover->SetCenter({0, 0.9f, 0});
    node.Add<Chaser>()->target = {20.0f, 0, z};
  }
}

void BM_ChasersFirst600Frames(benchmark::State& state) {
  static bool registered = ClassRegistry::Global().Register<Chaser>("BenchChaser");
  (void)registered;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(EngineOptions{"bench/data"});
    BuildChaseWorld(*engine, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (int frame = 0; frame < 600; ++frame) engine->RunFrame(1.0 / 60);
    state.PauseTiming();
    // Where the chasers got to, to compare with the reference engine's run of the same case.
    Vec3 sum(0.0f);
    for (const auto& root : engine->SceneRoots())
      if (root->Get<Chaser>()) sum += root->Position();
    state.counters["meanX"] = sum.x / state.range(0);
    state.counters["meanZ"] = sum.z / state.range(0);
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChasersFirst600Frames)->Arg(24)->Arg(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
