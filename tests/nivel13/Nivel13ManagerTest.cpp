// The rules of the landing zone a play script shows poorly: the counter after the objective, the
// debug shortcut, and the boarding zone that only the hero's shape sets off.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/ui/TextLabel.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

class Nivel13Test : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT macros, which return a value, so a failed load throws and
  // GoogleTest reports it as a failure. The manager is fetched from its static pointer after the
  // scene has run for 0.2 seconds.
  Nivel13Test() {
    if (!mundo.Motor().LoadSceneNow("Nivel13")) throw std::runtime_error("Nivel13 did not load");
    mundo.Segundos(0.2);
    manager = Nivel13Manager::nivel13Manager.Get();
  }
  // Throws instead of returning null, so callers can chain on the reference and a wrong path names
  // itself in the failure.
  engine::SceneNode& Nodo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    if (!nodo) throw std::runtime_error(std::string("no node ") + ruta);
    return *nodo;
  }
  std::string Contador() { return manager->EliminaLosZombiesText->Text(); }
  // Reports deaths straight to the manager; no zombie node is touched, so the tests control the
  // exact count.
  void Matar(int zombies) {
    for (int i = 0; i < zombies; ++i) manager->ZombiesDeath();
  }

  MundoDePrueba mundo;
  Nivel13Manager* manager = nullptr;
};

// The running total goes 9, 10, 23, 24 and 26, checking just before and at each threshold.
TEST_F(Nivel13Test, TheSecondGroupComesAtTheTenthKillAndTheCounterStaysAt24AfterTheObjective) {
  EXPECT_EQ(Contador(), "Zombies 0/24");
  Matar(9);
  EXPECT_FALSE(Nodo("/ZombiesCaminantes1").ActiveSelf());
  Matar(1);
  EXPECT_TRUE(Nodo("/ZombiesCaminantes1").ActiveSelf());
  Matar(13);
  EXPECT_FALSE(manager->ZombiesEliminados);
  EXPECT_FALSE(Nodo("/TriggerSubeAvion").ActiveSelf());
  Matar(1);
  EXPECT_TRUE(manager->ZombiesEliminados);
  EXPECT_EQ(Contador(), "Zombies 24/24");
  Matar(2);  // stragglers killed later run the completion again
  EXPECT_EQ(manager->ZombiesTotales, 24);
  EXPECT_EQ(Contador(), "Zombies 24/24");
  EXPECT_TRUE(Nodo("/TriggerSubeAvion").ActiveSelf());
}

TEST_F(Nivel13Test, WithTheDebugFlagTheFirstKillCompletesTheObjective) {
  manager->DebugEliminarZombies = true;
  // Switched on first, so that finding it off below proves the completion did it.
  Nodo("/ZombiesCaminantes").SetActive(true);
  Matar(1);
  EXPECT_TRUE(manager->ZombiesEliminados);
  EXPECT_EQ(Contador(), "Zombies 24/24");
  EXPECT_FALSE(Nodo("/ZombiesCaminantes").ActiveSelf());
  EXPECT_TRUE(Nodo("/SignoExclamacion").ActiveSelf());
  EXPECT_TRUE(Nodo("/HUDNivel13/Misiones/Mision2SubeAlAvion").ActiveSelf());
}

TEST_F(Nivel13Test, OnlyAPlayerTaggedShapeSetsOffTheBoardingZone) {
  // The zone's node is inactive until the objective is met, so the kills must come before any
  // shape is placed in it.
  Matar(Nivel13Manager::kZombiesObjetivo);
  engine::SceneNode& zona = Nodo("/TriggerSubeAvion");
  engine::SceneNode& otro = mundo.Motor().CreateNode("Otro");
  otro.Add<engine::CapsuleMover>();
  otro.SetPosition(zona.Position());
  mundo.Frames(3);
  // An enabled collider means the zone has not gone off: boarding disables it, as the end of this
  // test shows.
  EXPECT_TRUE(zona.Get<engine::BoxCollider>()->Enabled());
  EXPECT_NE(mundo.Motor().FindNode("/Jugador", true), nullptr);
  EXPECT_FALSE(Nodo("/Camaras/CameraFinal").ActiveSelf());

  // The same shape tagged "Player" coming in again does set it off.
  otro.SetPosition(zona.Position() + engine::Vec3{0.0f, 0.0f, 10.0f});
  // These frames run with the shape 10 units away, so that its return counts as a new entry.
  mundo.Frames(3);
  otro.SetTag("Player");
  otro.SetPosition(zona.Position());
  mundo.Frames(3);
  EXPECT_FALSE(zona.Get<engine::BoxCollider>()->Enabled());
  EXPECT_TRUE(Nodo("/Camaras/CameraFinal").ActiveSelf());
}

// Health goes 12, 7, 2 and then 0, not -3, because the last blow is clamped.
TEST_F(Nivel13Test, EachBlowTakesFivePointsAndTheLastStopsTimeBehindTheFailurePanel) {
  manager->Salud = 12;
  manager->RestarSaludPlayer();
  EXPECT_EQ(manager->SaludPlayer->Text(), ":7");
  EXPECT_FALSE(Nodo("/HUDNivel13/PanelObjetivoFallado").ActiveSelf());
  manager->RestarSaludPlayer();
  manager->RestarSaludPlayer();
  EXPECT_EQ(manager->Salud, 0);
  EXPECT_EQ(manager->SaludPlayer->Text(), ":0");
  EXPECT_TRUE(Nodo("/HUDNivel13/PanelObjetivoFallado").ActiveSelf());
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), 0.0f);
}

}  // namespace
