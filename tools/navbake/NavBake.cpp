// nav_bake: bakes the navigation mesh of each scene, as the game's load of it gives it, into
// CONTENT/navmesh/<scene>.navmesh, which the game's loads then take instead of baking (see
// engine/nav/NavigationSystem.h). Scenes load in one engine after the title scene, as in the
// game, with an empty data folder.
//
// Usage: nav_bake [--check] CONTENT [SCENE...]   (no SCENE: every scene of the build list)
// Writes only the meshes that are missing or stale and prints each one written. --check writes
// nothing and exits 1 when a scene's baked mesh is missing or stale. A scene without walkable
// geometry has no mesh and needs none.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/nav/NavigationSystem.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::fprintf(stderr, "usage: nav_bake [--check] CONTENT [SCENE...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool check = !arguments.empty() && arguments.front() == "--check";
  if (check) arguments.erase(arguments.begin());
  if (arguments.empty()) return Usage();
  const fs::path content = arguments.front();
  std::vector<std::string> scenes(arguments.begin() + 1, arguments.end());

  // The scenes' own log lines are not the tool's business: it prints what it does.
  engine::log::Configure({.console = false});
  const fs::path data = fs::temp_directory_path() / ("nav-bake-" + std::to_string(::getpid()));
  int stale = 0, failed = 0;
  {
    engine::Engine engine(engine::EngineOptions{content});
    app::InstallEngineModules(engine, data, true);
    if (scenes.empty()) scenes = engine.Scenes().BuildList();
    auto& navigation = engine.System<engine::NavigationSystem>();
    for (const std::string& scene : scenes) {
      if (!engine.LoadSceneNow(scene)) {
        std::fprintf(stderr, "nav_bake: cannot load scene '%s'\n", scene.c_str());
        ++failed;
        continue;
      }
      if (!navigation.HasMesh() || navigation.BakedFileIsCurrent()) continue;
      ++stale;
      if (check) {
        std::printf("stale: %s\n", navigation.BakedFile().c_str());
      } else if (auto failure = navigation.WriteBakedFile()) {
        std::fprintf(stderr, "nav_bake: %s\n", failure->c_str());
        ++failed;
      } else {
        std::printf("%s\n", navigation.BakedFile().c_str());
      }
    }
  }
  fs::remove_all(data);
  if (check && stale > 0)
    std::fprintf(stderr,
                 "nav_bake: %d baked navigation meshes are missing or stale; rebake them with "
                 "cmake --build <build folder> --target navmeshes and commit content/navmesh\n",
                 stale);
  return failed > 0 || (check && stale > 0) ? 1 : 0;
}
