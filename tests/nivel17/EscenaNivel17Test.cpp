// What the town's play scripts cannot check: a scene that counts the arrival as seen, the mouse
// cursor around the note's panel, and the
// spy walking off along his route once his bubble closes (the follower has no scene-visible
// state).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Scripts/Niveles/Nivel2/PersonasWaypointsNivel2.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Types.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr const char* kLeerLaNota = R"(
static CargarYGuardar.primeraVez false
static CargarYGuardarMisionesSecundarias.primeraVez false
load Nivel17
wait 5.6
wait 5
key tap Space
wait 5
key tap Space
frames 2
set /Player position -16 0.05 14.6
frames 3
key tap E
frames 2
)";

constexpr const char* kCerrarElPanel = R"(
press /HUDNivel17/PanelMisionSecreta/Hoja/BotonCerrar
frames 2
)";

// From the end of the arrival to the spy's last page closed, without the captain's pages being
// read slowly: the note's panel closed, the hero next to the spy.
constexpr const char* kHastaElEspia = R"(
static CargarYGuardar.primeraVez false
static CargarYGuardarMisionesSecundarias.primeraVez false
load Nivel17
wait 5.6
wait 5
key tap Space
wait 5
key tap Space
frames 2
set /Player position -16 0.05 14.6
frames 3
key tap E
frames 2
press /HUDNivel17/PanelMisionSecreta/Hoja/BotonCerrar
frames 2
set /Player position 12 0.05 13.4
frames 3
key tap E
wait 5
key tap Space
wait 5
key tap Space
frames 2
)";

void Jugar(MundoDePrueba& mundo, const char* texto) {
  app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::Parse(texto, "espia.play"));
  while (guion.BeforeFrame()) mundo.Frames(1);
  ASSERT_TRUE(guion.Finished());
}

bool Activo(MundoDePrueba& mundo, const char* ruta) {
  engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
  return nodo && nodo->ActiveInHierarchy();
}

// The town's scene with the arrival marked as seen: no helicopter nor its sound, the hero free at
// once and the captain never speaks.
TEST(LlegadaNivel17, ConLaLlegadaVistaElHeroeEmpiezaLibre) {
  std::ifstream archivo("content/scenes/Nivel17.scene.json");
  std::stringstream texto;
  texto << archivo.rdbuf();
  std::string escena = texto.str();
  const std::string campo = "\"Cinematica1Vista\": false";
  const size_t donde = escena.find(campo);
  ASSERT_NE(donde, std::string::npos);
  escena.replace(donde, campo.size(), "\"Cinematica1Vista\": true");
  ContenidoDePrueba contenido;
  contenido.Escena("Nivel17", escena);
  contenido.ListaDeEscenas({"Nivel17"});

  MundoDePrueba mundo(contenido.Raiz());
  Jugar(mundo, "load Nivel17\nframes 2\n");
  EXPECT_FALSE(Activo(mundo, "/Helicoptero"));
  EXPECT_FALSE(Activo(mundo, "/Camaras/CamaraHelicoptero"));
  EXPECT_TRUE(Activo(mundo, "/Player"));
  EXPECT_TRUE(Activo(mundo, "/HUDNivel17/Misiones/Mision1VeCasa"));
  EXPECT_EQ(mundo.Motor().FindNode("SonidoHelicoptero(Clone)", true), nullptr);
  mundo.Segundos(6.0);
  EXPECT_FALSE(Activo(mundo, "/HUDNivel17/BurbujaCapitan"));
}

engine::InputState& Entrada(MundoDePrueba& mundo) {
  return mundo.Motor().FindSystem<engine::InputSystem>()->State();
}

// The panel covers the screen: the cursor is free and the on-screen controls are away until it
// closes.
TEST(NotaNivel17, LiberaElCursorYApartaLosControlesHastaQueSeCierraElPanel) {
  MundoDePrueba mundo;
  Jugar(mundo, kLeerLaNota);
  EXPECT_EQ(Entrada(mundo).CursorLock(), engine::CursorLockMode::None);
  EXPECT_TRUE(Entrada(mundo).CursorVisible());
  EXPECT_FALSE(Activo(mundo, "/HUD/PanelControles"));

  Jugar(mundo, kCerrarElPanel);
  EXPECT_EQ(Entrada(mundo).CursorLock(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(Entrada(mundo).CursorVisible());
  EXPECT_TRUE(Activo(mundo, "/HUD/PanelControles"));
}

// The hero walks home from the helipad (facing north: D east, W north, A west) and reads the
// note on the table.
constexpr const char* kCaminarALaNota = R"(
static CargarYGuardar.primeraVez false
static CargarYGuardarMisionesSecundarias.primeraVez false
load Nivel17
wait 5.6
wait 5
key tap Space
wait 5
key tap Space
frames 2
key down D
frames 154
key up D
key down W
frames 230
key up W
key down A
frames 205
key up A
key down W
frames 43
key up W
key down A
frames 69
key up A
key down W
frames 173
key up W
key down A
frames 103
key up A
key down W
frames 130
key up W
frames 2
key tap E
frames 2
wait 2
press /HUDNivel17/PanelMisionSecreta/Hoja/BotonCerrar
)";

// After the panel closes the note can be read again. Whenever the player sees its prompt, pressing
// E reads it, however soon after closing the panel he presses.
class NotaOtraVezNivel17 : public testing::TestWithParam<int> {};

TEST_P(NotaOtraVezNivel17, SuAvisoSoloSeVeCuandoLaTeclaLaLee) {
  const int fotogramas = GetParam();
  MundoDePrueba mundo;
  Jugar(mundo, kCaminarALaNota);
  ASSERT_FALSE(Activo(mundo, "/HUDNivel17/PanelMisionSecreta"));
  mundo.Frames(fotogramas);
  const bool avisoVisible = Activo(mundo, "/HUDNivel17/ComoLeerNota");
  if (fotogramas >= 6) EXPECT_TRUE(avisoVisible) << "the note is in reach again";

  Jugar(mundo, "key tap E\nframes 3\n");
  if (avisoVisible) EXPECT_TRUE(Activo(mundo, "/HUDNivel17/PanelMisionSecreta"));
}

INSTANTIATE_TEST_SUITE_P(Nivel17, NotaOtraVezNivel17, testing::Values(0, 1, 2, 3, 6),
                         [](const auto& info) {
                           return std::to_string(info.param) + "FotogramasTrasCerrar";
                         });

TEST(EspiaNivel17, AlCerrarSuBurbujaSeVaCaminandoPorSuRuta) {
  MundoDePrueba mundo;
  Jugar(mundo, kHastaElEspia);
  engine::SceneNode* espia = mundo.Motor().FindNode("/Plaza/HombreEspiaListo");
  ASSERT_NE(espia, nullptr);
  auto* ruta = espia->Get<PersonasWaypointsNivel2>();
  ASSERT_NE(ruta, nullptr);
  EXPECT_TRUE(ruta->Enabled());

  const engine::Vec3 antes = espia->Position();
  mundo.Frames(60);
  const engine::Vec3 despues = espia->Position();
  EXPECT_GT(glm::length(despues - antes), 0.5f);
}

}  // namespace
