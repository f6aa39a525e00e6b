// The stages of the story's play-through (content/historia), played as a player plays them:
// each stage is a fresh run of the application on one data folder, so it begins at the title
// scene with only what the earlier stages saved.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace historia {

// The play scripts of the stages, in the order they are played.
std::vector<std::filesystem::path> EtapasEnOrden();

// GAME_DATA_DIR, or /tmp/historia-tests without it: where the stages keep their data folders.
std::filesystem::path CarpetaDeDatos();

// An empty data folder named nombre under CarpetaDeDatos().
std::filesystem::path CarpetaVacia(const std::string& nombre);

// Runs after every frame of a stage with the frame's number within the stage (from 1).
using TrasCadaFrame = std::function<void(engine::Engine&, int frame)>;

// One run of the application: statics as at launch, the saves of datos, the title scene first,
// then the stage's script to its end. Returns the error of the first line that failed, or an
// empty text.
std::string JugarEtapa(const std::filesystem::path& guion, const std::filesystem::path& datos,
                       const TrasCadaFrame& trasCadaFrame = {});

}  // namespace historia
