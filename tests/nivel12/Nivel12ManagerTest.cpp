// The rules of the sniper rescue a play script shows poorly: the soldier's health on each retry,
// a blow that takes it below zero, and the soldier's turn that ends exactly on its target.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "engine/ui/TextLabel.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

TEST(Nivel12SaludInicial, EachRetryGivesTheSoldierMoreHealth) {
  struct Caso {
    int reinicios;
    int salud;
  };
  for (const Caso caso : {Caso{0, 90}, Caso{1, 125}, Caso{2, 150}, Caso{3, 200}, Caso{7, 200}})
    EXPECT_EQ(Nivel12Manager::SaludInicial(90, caso.reinicios), caso.salud) << caso.reinicios;
}

class Nivel12Test : public ::testing::Test {
 protected:
  Nivel12Test() {
    if (!mundo.Motor().LoadSceneNow("Nivel12")) throw std::runtime_error("Nivel12 did not load");
    mundo.Segundos(0.3);
    manager = Nivel12Manager::nivel12Manager.Get();
  }
  engine::SceneNode& Nodo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    if (!nodo) throw std::runtime_error(std::string("no node ") + ruta);
    return *nodo;
  }

  MundoDePrueba mundo;
  Nivel12Manager* manager = nullptr;
};

TEST_F(Nivel12Test, ABlowBelowZeroShowsZeroAndOpensThePanelOnce) {
  manager->Salud = 7;
  manager->RestarSaludSoldado();
  EXPECT_EQ(manager->SaludSoldadoText->Text(), "Soldier 2");
  EXPECT_FALSE(Nodo("/HUDNivel12/PanelObjetivoFallado").ActiveSelf());
  manager->RestarSaludSoldado();
  EXPECT_EQ(manager->Salud, 0);
  EXPECT_EQ(manager->SaludSoldadoText->Text(), "Soldier 0");
  EXPECT_TRUE(Nodo("/HUDNivel12/PanelObjetivoFallado").ActiveSelf());
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), 0.0f);
  manager->ReiniciarPuntoDeControl();
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), 1.0f);
}

TEST_F(Nivel12Test, TheSoldierTurnsSmoothlyAndEndsExactlyOnTheTarget) {
  engine::SceneNode& soldado = Nodo("/SoldadoPidiendoAyuda");
  const engine::Quat objetivo = engine::FromEuler({0.0f, -90.0f, 0.0f});
  manager->StartSequence(manager->RotarSuavementeHacia(-90.0f, 1.0f));
  mundo.Segundos(0.5);
  // It starts facing the helicopter (yaw 180), a quarter turn from the target: halfway, half of it.
  EXPECT_NEAR(engine::AngleBetween(soldado.Rotation(), objetivo), 45.0f, 3.0f);
  mundo.Segundos(0.6);
  EXPECT_NEAR(engine::AngleBetween(soldado.Rotation(), objetivo), 0.0f, 0.01f);
}

}  // namespace
