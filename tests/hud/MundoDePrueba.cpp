/*
 * Builds throwaway worlds for the HUD tests: an engine with its modules, stepped at a fixed 60
 * frames a second, and scratch content folders for it to load. Folder names come from the running
 * gtest test, so these objects must be created inside one. Scenes and the build list go into the
 * scratch folder, whose root is then passed to a world.
 */
#include "tests/hud/MundoDePrueba.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/EngineModules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonFile.h"

namespace {

// The folder is wiped on each call, so a second default world in one test starts without the first
// one's saves; a continued run has to pass its own folder.
std::filesystem::path CarpetaDeDatos() {
  const char* base = std::getenv("GAME_DATA_DIR");
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp/hud-tests") /
                                 (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

MundoDePrueba::MundoDePrueba(const std::filesystem::path& contentRoot)
    : MundoDePrueba(contentRoot, CarpetaDeDatos()) {}

MundoDePrueba::MundoDePrueba(const std::filesystem::path& contentRoot,
                             const std::filesystem::path& dataFolder) {
  engine::ClassRegistry::Global().ResetStatics();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{contentRoot});
  app::InstallEngineModules(*engine_, dataFolder);
}

void MundoDePrueba::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(1.0 / 60);
}

void MundoDePrueba::Segundos(double seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2, where plain
  // truncation would run 1.
  Frames(static_cast<int>(seconds * 60 + 0.5));
}

int MundoDePrueba::Contar(std::string_view nodeName) const {
  int count = 0;
  std::function<void(const engine::SceneNode&)> visit = [&](const engine::SceneNode& node) {
    // Returning here also skips the children of a node awaiting destruction.
    if (node.IsDestroyRequested()) return;
    if (node.Name() == nodeName) ++count;
    for (size_t i = 0; i < node.ChildCount(); ++i) visit(*node.Child(i));
  };
  for (const auto* roots : {&engine_->SceneRoots(), &engine_->KeptAliveRoots()})
    for (const auto& root : *roots) visit(*root);
  return count;
}

ContenidoDePrueba::ContenidoDePrueba() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  root_ = std::filesystem::temp_directory_path() /
          ("hud-content-" + std::to_string(::getpid()) + "-" + test->name());
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_ / "scenes");
  // A relative symlink target would resolve from the link's own folder, so the path is made
  // absolute.
  const auto game = std::filesystem::absolute("content");
  for (const char* shared :
       {"templates", "sounds", "music", "clips", "controllers", "strings", "input", "materials", "meshes"})
    if (std::filesystem::exists(game / shared))
      std::filesystem::create_directory_symlink(game / shared, root_ / shared);
}

ContenidoDePrueba::~ContenidoDePrueba() {
  std::error_code ignored;
  // This removes the links, not the game folders they point to, and the error code keeps the
  // destructor from throwing.
  std::filesystem::remove_all(root_, ignored);
}

void ContenidoDePrueba::Escena(const std::string& name, const std::string& sceneJson) {
  std::ofstream(root_ / "scenes" / (name + ".scene.json")) << sceneJson;
}

void ContenidoDePrueba::ListaDeEscenas(const std::vector<std::string>& names) {
  std::ofstream(root_ / "project.json") << nlohmann::json{{"buildList", names}}.dump();
}

std::vector<std::string> EscenasDelJuego() {
  std::vector<std::string> names;
  const nlohmann::json proyecto = engine::JsonFile::Read("content/project.json");
  for (const auto& name : proyecto["buildList"]) names.push_back(name.get<std::string>());
  return names;
}

std::string NodosDelNucleo() {
  // Two objects without enclosing brackets, ready to sit inside a JSON array.
  return R"({"name": "GameCore", "template": "GameCore"}, {"name": "HUD", "template": "HUD"})";
}
