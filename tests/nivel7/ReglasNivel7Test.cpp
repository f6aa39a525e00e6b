// Rules of the classroom that the play scripts cannot show well: seating moves only the pupils
// that have both a position and a rotation, entering with the key delivered frees the cursor and
// freezes the hero at once, and the level's string table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Scripts/CargarYGuardar/CargarYGuardar.h"
#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel7/Nivel7Manager.h"
#include "Scripts/Niveles/Nivel7/SentarAlumnosScriptNivel7.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "tests/hud/MundoDePrueba.h"
#include "tests/hud/TablaDeTextos.h"

namespace {

TEST(SentarAlumnosNivel7, SoloSeSientanLosQueTienenPosicionYRotacion) {
  MundoDePrueba mundo;
  const auto archivo = std::filesystem::temp_directory_path() / "sentar-alumnos-nivel7.scene.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the scene is loaded from the file. The data is uneven on purpose: three pupils and three
  // positions, but only two rotations. Index 2 therefore has a place to go and no turn, which is
  // the case under test.
  std::ofstream(archivo) << R"({"nodes": [
    {"name": "A", "position": [5, 0, 5]}, {"name": "B", "position": [6, 0, 6]},
    {"name": "C", "position": [7, 0, 7]},
    {"name": "Sentar", "components": [{"type": "SentarAlumnosScriptNivel7",
      "Alumnos": ["/A", "/B", "/C"],
      "posiciones": [[1, 0, 1], [2, 0, 2], [3, 0, 3]],
      "rotaciones": [[0, 90, 0], [0, 180, 0]]}]}]})";
  ASSERT_TRUE(mundo.Motor().LoadSceneFileNow(archivo, "Prueba"));
  mundo.Frames(1);
  // The method is reached by its name as a string, so this spelling has to match the one the
  // component answers to.
  mundo.Motor().FindNode("Sentar")->SendMessage("Sertarlos");
  const struct {
    const char* alumno;
    engine::Vec3 posicion;
    float giro;
  } casos[] = {{"A", {1, 0, 1}, 90}, {"B", {2, 0, 2}, 180}, {"C", {7, 0, 7}, 0}};
  // A and B take the pairs at index 0 and 1, turning 90 and 180 degrees. C has no third rotation,
  // so it must keep its loaded place (7, 0, 7) and a turn of 0 instead of moving without turning.
  for (const auto& caso : casos) {
    engine::SceneNode* alumno = mundo.Motor().FindNode(caso.alumno);
    EXPECT_NEAR(glm::distance(alumno->Position(), caso.posicion), 0.0f, 1e-4f) << caso.alumno;
    EXPECT_NEAR(alumno->EulerAngles().y, caso.giro, 1e-3f) << caso.alumno;
  }
  std::filesystem::remove(archivo);
}

TEST(Nivel7, ConLaLlaveEntregadaElPanelSaleEnseguidaConElCursorLibre) {
  MundoDePrueba mundo;
  CargarYGuardar::primeraVez = false;
  CargarYGuardarMisionesSecundarias::primeraVez = false;
  // These flags are static and outlive a scene load, so they are set first and the level finds
  // them already true when it starts.
  for (bool* mision :
       {&GameManager::Mision7IniciarAyudarAlumnos, &GameManager::Mision8IniciarBuscaAlAlumno,
        &GameManager::Mision10BuscaAlAlumno, &GameManager::Mision11LlaveObtenida,
        &GameManager::Mision9AyudarAlumnos})
    *mision = true;
  auto& entrada = mundo.Motor().FindSystem<engine::InputSystem>()->State();
  // The cursor starts hidden and locked, so the checks for a visible, unlocked one can pass only
  // if the level changed both.
  entrada.SetCursorVisible(false);
  entrada.SetCursorLock(engine::CursorLockMode::Locked);
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel7"));
  mundo.Frames(2);
  Nivel7Manager& manager = *Nivel7Manager::nivel7Manager;
  EXPECT_TRUE(manager.PanelMisionCompleta->ActiveSelf());
  EXPECT_FALSE(manager.Mision4EntregaLaLLave->ActiveSelf());
  EXPECT_TRUE(PlayerBasicoScript::playerBasicoScript->PlayerCongelado);
  EXPECT_TRUE(entrada.CursorVisible());
  EXPECT_EQ(entrada.CursorLock(), engine::CursorLockMode::None);
  EXPECT_FLOAT_EQ(manager.mainCamera->farClip, 13.0f);
}

TEST(TablaNivel7, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas =
      ClavesUsadasEn({"content/scenes/Nivel7.scene.json",
                      "Scripts/Niveles/Nivel7/Burbujas/BurbujaTextoAlumnosScript.cpp",
                      "Scripts/Niveles/Nivel7/Burbujas/BurbujaTextoProfesoraScript.cpp"},
                     "G");
  // Two known keys must turn up in the scan. Without this, a scan that found nothing would leave
  // no key to check and the test would pass.
  ASSERT_TRUE(usadas.contains("G024"));
  ASSERT_TRUE(usadas.contains("G017"));
  TablaDeTextos("content/strings/TablaNivel7.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
