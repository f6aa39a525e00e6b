/*
 * Makes a randomly named folder under the system's temporary directory, writes a project.json with
 * three scene names and one layer into it, and starts an Engine there. Scenes are written as files
 * before they are loaded, and frames last exactly 1/60 s.
 */
#include "TestWorld.h"

#include <fstream>
#include <random>

#include "engine/core/ClassRegistry.h"

namespace engine::testing {

TestWorld::TestWorld() {
  std::random_device device;
  root_ = std::filesystem::temp_directory_path() / ("core-test-" + std::to_string(device()));
  std::filesystem::create_directories(root_ / "scenes");
  Write("project.json",
        R"({"buildList": ["Menu", "Nivel1", "Nivel2"], "layers": {"8": "Player"}})");
  ClassRegistry::Global().ResetStatics();
  engine_ = std::make_unique<Engine>(EngineOptions{root_, 7});
}

TestWorld::~TestWorld() {
  // The engine goes first, while its folder still exists.
  engine_.reset();
  std::filesystem::remove_all(root_);
}

void TestWorld::Write(const std::string& relative, const std::string& text) {
  std::filesystem::path file = root_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes with this statement, so LoadScene finds the whole text on disk.
  std::ofstream(file) << text;
}

bool TestWorld::LoadScene(const std::string& name, const std::string& json) {
  Write("scenes/" + name + ".scene.json", json);
  return engine_->LoadSceneNow(name);
}

void TestWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(1.0 / 60.0);
}

}  // namespace engine::testing
