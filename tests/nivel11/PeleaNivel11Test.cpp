// The fight of the base played to its end as a player plays it (aimed and fired with the mouse),
// from the start button of the captain's panel to the fourteenth zombie, and the captain's
// helicopter talk after it: its close leads to the helicopter alone, with the on-screen controls
// back and nothing of the fight offered again.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

bool Activo(engine::Engine& motor, const std::string& ruta) {
  const engine::SceneNode* nodo = motor.FindNode(ruta, true);
  return nodo && nodo->ActiveInHierarchy();
}

TEST(PeleaNivel11, LaCharlaDelHelicopteroNoVuelveAOfrecerLaPelea) {
  MundoDePrueba mundo;
  // Up to the fight: the delivery talk, the attack cut-scene, the captain's panel, its button.
  app::PlayScriptRunner guion(
      mundo.Motor(), app::PlayScript::ParseFile("tests/data/nivel11/FinDeLaCinematica.play"));
  while (guion.BeforeFrame()) mundo.Frames(1);
  ASSERT_TRUE(guion.Finished());

  app::PlayScriptRunner pelea(mundo.Motor(), app::PlayScript::Parse(R"(
fight /ZombiesCaminantes
talk /HUDNivel11/BurbujaJefeMilitar
)",
                                                                    "pelea"));
  try {
    while (pelea.BeforeFrame()) mundo.Frames(1);
  } catch (const app::PlayScriptError& error) {
    FAIL() << error.what();
  }
  ASSERT_EQ(Nivel11Manager::nivel11Manager->Zombies, Nivel11Manager::kZombiesTotales);

  struct Caso {
    const char* nodo;
    bool activo;
  };
  for (const Caso caso :
       {Caso{"/HUDNivel11/BurbujaJefeMilitar", false}, Caso{"/Helicoptero", true},
        Caso{"/HUDNivel11/Misiones/Mision4SubeAlHelicoptero", true},
        Caso{"/HUDNivel11/Misiones/Mision3MimirZombies", false},
        Caso{"/HUDNivel11/DemoCompletada", false}, Caso{"/HUD/PanelControles", true}})
    EXPECT_EQ(Activo(mundo.Motor(), caso.nodo), caso.activo) << caso.nodo;
}

}  // namespace
