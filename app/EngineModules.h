// EngineModules installs into an Engine every engine module this build links (each is picked up
// by app/CMakeLists.txt when its library exists, with a GAME_HAS_<MODULE> definition), so the app
// builds with engine_core alone and gains modules as they are added.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Returns the names of the modules installed, in installation order. Throws what a module throws
// for a content file it cannot use (std::exception, naming the file).
std::vector<std::string> InstallEngineModules(engine::Engine& engine);

}  // namespace app
