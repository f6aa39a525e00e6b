// The spy's farewell: once his bubble closes he walks off along his route towards the car, which
// a play script cannot check (the follower has no scene-visible state).
#include <gtest/gtest.h>

#include "Scripts/Niveles/Nivel2/PersonasWaypointsNivel2.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Types.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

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
