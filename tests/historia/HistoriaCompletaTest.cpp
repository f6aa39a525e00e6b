// The story played through from the title scene, as a player plays it: each play script of
// tests/data/historia is one stage, a fresh run of the application on the same data folder, so
// every stage begins at the title scene with only what the earlier stages saved. A stage
// continues the story from the menu, plays on through its levels and checks the scene reached
// and the saved flags; the next stage then proves that those flags were written to disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

const std::filesystem::path kEtapas = "tests/data/historia";

std::vector<std::filesystem::path> EtapasEnOrden() {
  std::vector<std::filesystem::path> etapas;
  for (const auto& entrada : std::filesystem::directory_iterator(kEtapas))
    if (entrada.path().extension() == ".play") etapas.push_back(entrada.path());
  std::sort(etapas.begin(), etapas.end());
  return etapas;
}

std::filesystem::path CarpetaDeLaPartida() {
  const char* base = std::getenv("GAME_DATA_DIR");
  const auto carpeta = std::filesystem::path(base ? base : "/tmp/historia-tests") / "partida";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

// One run of the application: statics as at launch, the saves of datos, the title scene first.
// Returns the error of the first line that failed, or an empty text.
std::string JugarEtapa(const std::filesystem::path& guion, const std::filesystem::path& datos) {
  try {
    MundoDePrueba mundo("content", datos);
    engine::Engine& motor = mundo.Motor();
    if (!motor.LoadSceneNow(motor.Scenes().BuildList().front()))
      return "the title scene did not load";
    app::PlayScriptRunner etapa(motor, app::PlayScript::ParseFile(guion.string()));
    while (etapa.BeforeFrame()) motor.RunFrame(app::PlayScript::kFrameSeconds);
    if (!etapa.Finished()) return "the script stopped before its end";
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(HistoriaCompleta, CadaEtapaSigueDeLoQueGuardoLaAnterior) {
  const auto etapas = EtapasEnOrden();
  ASSERT_FALSE(etapas.empty()) << "no stages in " << kEtapas;
  const auto datos = CarpetaDeLaPartida();
  for (const auto& etapa : etapas) {
    const std::string error = JugarEtapa(etapa, datos);
    // A later stage cannot start from a stage that failed: stop at the first one.
    ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
  }
}

}  // namespace
