// The story played through from the title scene, as a player plays it: each play script of
// content/historia is one stage, a fresh run of the application on the same data folder, so
// every stage begins at the title scene with only what the earlier stages saved. A stage
// continues the story from the menu, plays on through its levels and checks the scene reached
// and the saved flags; the next stage then proves that those flags were written to disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

const std::filesystem::path kEtapas = "content/historia";

std::vector<std::filesystem::path> EtapasEnOrden() {
  std::vector<std::filesystem::path> etapas;
  for (const auto& entrada : std::filesystem::directory_iterator(kEtapas))
    if (entrada.path().extension() == ".play") etapas.push_back(entrada.path());
  std::sort(etapas.begin(), etapas.end());
  return etapas;
}

std::filesystem::path CarpetaNueva(const std::string& nombre) {
  const char* base = std::getenv("GAME_DATA_DIR");
  const auto carpeta = std::filesystem::path(base ? base : "/tmp/historia-tests") / nombre;
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

// Moves the named nodes of a scene by a displacement, wherever they sit in its tree.
void MoverNodos(const std::filesystem::path& escena, const std::vector<std::string>& nombres,
                const nlohmann::json& desplazamiento) {
  std::ifstream entrada(escena);
  std::stringstream texto;
  texto << entrada.rdbuf();
  nlohmann::json documento = nlohmann::json::parse(texto.str(), nullptr, true, true);
  int movidos = 0;
  std::function<void(nlohmann::json&)> visitar = [&](nlohmann::json& nodo) {
    if (std::find(nombres.begin(), nombres.end(), nodo.value("name", "")) != nombres.end()) {
      for (int eje = 0; eje < 3; ++eje)
        nodo["position"][eje] =
            nodo["position"][eje].get<float>() + desplazamiento[eje].get<float>();
      ++movidos;
    }
    if (nodo.contains("children"))
      for (auto& hijo : nodo["children"]) visitar(hijo);
  };
  for (auto& nodo : documento["nodes"]) visitar(nodo);
  ASSERT_EQ(movidos, static_cast<int>(nombres.size())) << escena;
  std::ofstream(escena) << documento.dump(1);
}

// One run of the application: statics as at launch, the saves of datos, the title scene first.
// Returns the error of the first line that failed, or an empty text.
std::string JugarEtapa(const std::filesystem::path& guion, const std::filesystem::path& datos,
                       const std::filesystem::path& contenido = "content") {
  try {
    MundoDePrueba mundo(contenido, datos);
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
  const auto datos = CarpetaNueva("partida");
  for (const auto& etapa : etapas) {
    const std::string error = JugarEtapa(etapa, datos);
    // A later stage cannot start from a stage that failed: stop at the first one.
    ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
  }
}

// The stages play by goals, not by recorded steps: with the dining set and mum a metre away from
// where the scene has them, the first stage still finds the money and mum.
TEST(HistoriaCompleta, LaPrimeraEtapaSigueALosMueblesMovidos) {
  const auto contenido = CarpetaNueva("contenido-movido");
  std::filesystem::copy("content", contenido, std::filesystem::copy_options::recursive);
  MoverNodos(contenido / "scenes" / "Nivel1.scene.json",
             {"MesaComedor", "Money", "DinerosSinColision", "SillaComedor1", "SillaComedor2",
              "SillaComedor3"},
             {1.0, 0.0, 0.0});
  MoverNodos(contenido / "scenes" / "Nivel1.scene.json", {"Mama"}, {1.0, 0.0, 0.0});
  const auto etapas = EtapasEnOrden();
  EXPECT_EQ(JugarEtapa(etapas.front(), CarpetaNueva("partida-movida"), contenido), "");
}

// The headless autoplay, which the title's idle demo plays too: the whole story in one run of the
// application, stage after stage, back to the title through the pause menu between two of them,
// from a new game to the ending. What one stage leaves in memory (a view's turning, a kept-alive
// node, a pointer) must not trip the next.
TEST(HistoriaCompleta, LaDemoJuegaTodaLaHistoriaDeUnTiron) {
  EXPECT_EQ(JugarEtapa("content/autoplay.play", CarpetaNueva("demo")), "");
}

}  // namespace
