#include "app/EngineModules.h"

#include "engine/core/Engine.h"

#if GAME_HAS_INPUT
#include "engine/input/InputSystem.h"
#endif

namespace app {

std::vector<std::string> InstallEngineModules(engine::Engine& engine) {
  std::vector<std::string> installed;
  const std::filesystem::path& content = engine.Options().contentRoot;
#if GAME_HAS_INPUT
  engine::InstallInput(engine, content / "input" / "axes.json");
  installed.push_back("input");
#endif
  (void)content;
  return installed;
}

}  // namespace app
