// Scene changes with the fade, the tracker's placement of the player in the scene reached, and
// the title intro that shows once per run.
#include <gtest/gtest.h>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleMover.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// A scene with the core and HUD, a player with a capsule and two entrances.
std::string EscenaConEntradas() {
  // The trackers are told apart by NombreDelNivel, the scene the player comes from. EntradaApagada
  // has its switch off and an x of 40, so a player found at 40 would mean the switch was ignored.
  // It must stay last in the list, because the placement test expects the last tracker created to
  // be the static instance.
  return R"({"nodes": [)" + NodosDelNucleo() + R"(,
    {"name": "Player", "position": [0, 1, 0], "components": [{"type": "CapsuleMover"}]},
    {"name": "EntradaNivel2", "components": [{"type": "SceneTracker", "CambiaPosicionPlayer": true,
      "Player": "/Player", "NombreDelNivel": "Nivel2", "PosicionX": 5, "PosicionY": 1,
      "PosicionZ": -3, "RotacionY": 90}]},
    {"name": "EntradaNivel5", "components": [{"type": "SceneTracker", "CambiaPosicionPlayer": true,
      "Player": "/Player", "NombreDelNivel": "Nivel5", "PosicionX": -8, "PosicionY": 1,
      "PosicionZ": 2, "RotacionY": 180}]},
    {"name": "EntradaApagada", "components": [{"type": "SceneTracker", "CambiaPosicionPlayer": false,
      "Player": "/Player", "NombreDelNivel": "Nivel7", "PosicionX": 40}]}]})";
}

// A scene without player or entrances. The core and HUD nodes are enough for CambiarA to be called
// from it.
std::string EscenaSimple() {
  return R"({"nodes": [)" + NodosDelNucleo() + "]}";
}

class CambioDeEscena : public testing::Test {
 protected:
  void SetUp() override {
    // The scenes and the build list are written before the world is built, because the engine
    // receives this folder as its content root on construction.
    for (const char* name : {"Menu", "Nivel2", "Nivel5", "Nivel7", "Nivel9"})
      contenido.Escena(name, EscenaSimple());
    contenido.Escena("Nivel11", EscenaConEntradas());
    contenido.ListaDeEscenas({"Menu", "Nivel2", "Nivel5", "Nivel7", "Nivel9", "Nivel11"});
    mundo = std::make_unique<MundoDePrueba>(contenido.Raiz());
  }

  // The standard scene change, as every level makes it.
  void CambiarA(const std::string& destino) {
    // The name must be recorded while the old scene is still loaded: it becomes previousSceneName,
    // which the trackers of the next scene compare with their own.
    SceneTracker::sceneTracker->ActualizarNivel(mundo->Escena());
    FadeScript::fadeScript->TeleportCambiaNivel(destino);
  }

  // Declared before mundo and so destroyed after it: the engine is gone before the folder it reads
  // from is deleted.
  ContenidoDePrueba contenido;
  std::unique_ptr<MundoDePrueba> mundo;
};

TEST_F(CambioDeEscena, LaEscenaCambiaCuandoTerminaElFundido) {
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel2"));
  mundo->Frames(2);
  CambiarA("Nivel11");
  // Half a second is 30 frames, still inside the fade; after 60 frames in all the new scene must
  // be there.
  mundo->Segundos(0.5);
  EXPECT_EQ(mundo->Escena(), "Nivel2") << "the target loads only at the end of the fade";
  mundo->Segundos(0.5);
  EXPECT_EQ(mundo->Escena(), "Nivel11");
  EXPECT_EQ(SceneTracker::previousSceneName, "Nivel2");
}

TEST_F(CambioDeEscena, UnSegundoFundidoReemplazaElDestino) {
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel7"));
  mundo->Frames(2);
  CambiarA("Nivel2");
  mundo->Segundos(0.3);
  // Arrives 18 frames into the first fade. The 1.2 s that follow are long enough for either fade
  // to end, so finishing in Nivel9 means the first target was dropped.
  CambiarA("Nivel9");
  mundo->Segundos(1.2);
  EXPECT_EQ(mundo->Escena(), "Nivel9");
}

// One case: the scene left, then the position and the heading in degrees about y expected on
// arrival.
struct Entrada {
  const char* desde;
  engine::Vec3 posicion;
  float rumbo;
};

// Joins the scene-change fixture with a parameter, so each case gets its own content folder and
// its own world from SetUp.
class EntradaDelTracker : public CambioDeEscena, public testing::WithParamInterface<Entrada> {};

TEST_P(EntradaDelTracker, ColocaAlJugadorSegunLaEscenaAnterior) {
  const Entrada& caso = GetParam();
  ASSERT_TRUE(mundo->Motor().LoadSceneNow(caso.desde));
  mundo->Frames(2);
  CambiarA("Nivel11");
  mundo->Segundos(1.0);
  ASSERT_EQ(mundo->Escena(), "Nivel11");
  engine::SceneNode* jugador = mundo->Motor().FindNode("Player");
  ASSERT_NE(jugador, nullptr);
  const engine::Vec3 posicion = jugador->Position();
  // The height is 1 in all the cases, moved or not, so it is x, z and the heading that tell a
  // placement from the starting pose (0, 1, 0).
  EXPECT_NEAR(posicion.x, caso.posicion.x, 1e-4);
  EXPECT_NEAR(posicion.y, caso.posicion.y, 1e-4);
  EXPECT_NEAR(posicion.z, caso.posicion.z, 1e-4);
  EXPECT_NEAR(jugador->EulerAngles().y, caso.rumbo, 1e-3);
  // The capsule is switched on again after the move.
  EXPECT_TRUE(jugador->Get<engine::CapsuleMover>()->Enabled());
  // The last tracker created is the scene's instance.
  EXPECT_EQ(SceneTracker::sceneTracker->Node().Name(), "EntradaApagada");
}

INSTANTIATE_TEST_SUITE_P(Entradas, EntradaDelTracker,
                         testing::Values(Entrada{"Nivel2", {5, 1, -3}, 90},
                                         Entrada{"Nivel5", {-8, 1, 2}, 180},
                                         // no tracker for it, and one that is switched off
                                         Entrada{"Menu", {0, 1, 0}, 0},
                                         Entrada{"Nivel7", {0, 1, 0}, 0}));

TEST_F(CambioDeEscena, AlArrancarNingunTrackerCoincide) {
  engine::log::LogCapture log;
  // Loaded directly as the first scene, with no CambiarA before it, so there is no previous scene
  // for a tracker to match. The log line shows that a tracker did run, and the player stays at x
  // 0.
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel11"));
  EXPECT_TRUE(log.Contains("El Nombre Anterior Es: "));
  EXPECT_NEAR(mundo->Motor().FindNode("Player")->Position().x, 0, 1e-4);
}

// The intro node exists (shown) only when "Menu" is the first scene of the run.
engine::SceneNode* Intro(MundoDePrueba& mundo) {
  return mundo.Motor().FindNode("/HUD/Intro", true);
}

TEST_F(CambioDeEscena, LaIntroSeVeUnaSolaVezPorEjecucion) {
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Menu"));
  mundo->Frames(2);
  ASSERT_NE(Intro(*mundo), nullptr);
  EXPECT_TRUE(Intro(*mundo)->ActiveSelf());

  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel2"));
  mundo->Frames(2);
  EXPECT_EQ(Intro(*mundo), nullptr);
  // Still the same run, since no new world was built in between. The menu is loaded a second time
  // and must come without the intro.
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Menu"));
  mundo->Frames(2);
  EXPECT_EQ(Intro(*mundo), nullptr);
}

TEST_F(CambioDeEscena, EmpezarEnUnNivelNuncaMuestraLaIntro) {
  // What counts is the first scene of the run, not the first visit to the menu: starting in a
  // level uses up the intro.
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Nivel5"));
  mundo->Frames(2);
  ASSERT_TRUE(mundo->Motor().LoadSceneNow("Menu"));
  mundo->Frames(2);
  EXPECT_EQ(Intro(*mundo), nullptr);
}

}  // namespace
