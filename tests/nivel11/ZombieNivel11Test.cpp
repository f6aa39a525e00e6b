// A zombie of the base in front of the first-person player hurts him once a second through the
// level manager, and stops as soon as he steps out of its reach.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/Nivel11/ZombieScriptNivel11.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

class ZombieNivel11Test : public ::testing::Test {
 protected:
  ZombieNivel11Test() {
    if (!mundo.Motor().LoadSceneNow("Nivel11")) throw std::runtime_error("Nivel11 did not load");
    mundo.Frames(2);
    manager = Nivel11Manager::nivel11Manager.Get();
    Nodo("/Jugador").SetActive(true);
    Nodo("/ZombiesCaminantes").SetActive(true);
    mundo.Frames(2);
  }
  engine::SceneNode& Nodo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    if (!nodo) throw std::runtime_error(std::string("no node ") + ruta);
    return *nodo;
  }

  MundoDePrueba mundo;
  Nivel11Manager* manager = nullptr;
};

TEST_F(ZombieNivel11Test, AnAttackOfTwoAndAHalfSecondsCostsTwoBlowsAndSteppingBackStopsIt) {
  engine::SceneNode& zombie = Nodo("/ZombiesCaminantes/Zombie0");
  zombie.Get<ZombieScriptNivel11>()->ZombieCamina = false;
  Nodo("/Jugador").SetPosition(zombie.Position() + zombie.Forward() * 0.9f);
  mundo.Frames(3);
  ASSERT_TRUE(zombie.Get<ZombieScriptNivel11>()->Atacando);
  mundo.Segundos(2.5);
  EXPECT_EQ(manager->Salud, 90);
  Nodo("/Jugador").SetPosition(zombie.Position() - zombie.Forward() * 6.0f);
  mundo.Segundos(2.0);
  EXPECT_FALSE(zombie.Get<ZombieScriptNivel11>()->Atacando);
  EXPECT_EQ(manager->Salud, 90);
}

}  // namespace
