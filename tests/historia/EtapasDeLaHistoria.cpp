/*
 * Plays one stage of the story from a script file and reports the outcome as text. EtapasEnOrden
 * finds the scripts, CarpetaVacia prepares a data folder, and JugarEtapa runs a script on such a
 * folder frame by frame. Passing the same folder to successive calls carries the saves from stage
 * to stage.
 */
#include "tests/historia/EtapasDeLaHistoria.h"

#include <algorithm>
#include <cstdlib>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "tests/hud/MundoDePrueba.h"

namespace historia {

std::vector<std::filesystem::path> EtapasEnOrden() {
  std::vector<std::filesystem::path> etapas;
  for (const auto& entrada : std::filesystem::directory_iterator("content/historia"))
    if (entrada.path().extension() == ".play") etapas.push_back(entrada.path());
  // Directory iteration has no set order. Paths sort as text, so 04 comes before 10, but 10 before
  // 4.
  std::sort(etapas.begin(), etapas.end());
  return etapas;
}

std::filesystem::path CarpetaDeDatos() {
  const char* base = std::getenv("GAME_DATA_DIR");
  return base ? base : "/tmp/historia-tests";
}

std::filesystem::path CarpetaVacia(const std::string& nombre) {
  const auto carpeta = CarpetaDeDatos() / nombre;
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

std::string JugarEtapa(const std::filesystem::path& guion, const std::filesystem::path& datos,
                       const TrasCadaFrame& trasCadaFrame) {
  try {
    MundoDePrueba mundo("content", datos);
    engine::Engine& motor = mundo.Motor();
    if (!motor.LoadSceneNow(motor.Scenes().BuildList().front()))
      return "the title scene did not load";
    app::PlayScriptRunner etapa(motor, app::PlayScript::ParseFile(guion.string()));
    for (int frame = 1; etapa.BeforeFrame(); ++frame) {
      motor.RunFrame(app::PlayScript::kFrameSeconds);
      if (trasCadaFrame) trasCadaFrame(motor, frame);
    }
    // The loop ending does not by itself mean success, so the runner is asked whether it reached
    // the end.
    if (!etapa.Finished()) return "the script stopped before its end";
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace historia
