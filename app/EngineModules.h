// EngineModules sets an Engine up with every engine module this build links (each is picked up
// by app/CMakeLists.txt when its library exists, with a GAME_HAS_<MODULE> definition), so the app
// builds with engine_core alone and gains modules as they are added. It installs the modules'
// systems and provides the services scripts look up with FindService:
//   DataFolder        the data folder (saves), the --data-dir folder
//   PreferenceStore   preferences.json in the same folder
//   LocalizedStrings  the string tables of content/strings/, also bound to the HUD's labels
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Returns the names of the modules installed, in installation order. Throws what a module throws
// for a content file it cannot use (std::exception, naming the file).
// silentAudio: OpenAL's null output (headless runs and tests). recordAudio: instead of any
// output, the mix of every frame is recorded to that WAV file (OpenAL's loopback device).
std::vector<std::string> InstallEngineModules(engine::Engine& engine,
                                              const std::filesystem::path& dataDir,
                                              bool silentAudio = true,
                                              const std::filesystem::path& recordAudio = {});

}  // namespace app
