// The race car of a test scene of tests/data/vehicles, settled on its springs, with the keys a
// player presses and the heading they lead to.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "tests/hud/MundoDePrueba.h"

class AutoDePrueba : public testing::Test {
 protected:
  // Loads tests/data/vehicles/<escena>.scene.json, finds its car "Auto" and lets it settle.
  void Cargar(const std::string& escena) {
    ASSERT_TRUE(
        mundo.Motor().LoadSceneFileNow("tests/data/vehicles/" + escena + ".scene.json", escena));
    nodo = mundo.Motor().FindNode("Auto");
    ASSERT_NE(nodo, nullptr);
    autito = nodo->Get<carController>();
    ASSERT_NE(autito, nullptr);
    autito->speed = 550.0f;
    mundo.Segundos(1.0);  // settle on the springs
  }

  void Tecla(engine::Key tecla, bool abajo) {
    auto& entrada = mundo.Motor().System<engine::InputSystem>().State();
    if (abajo)
      entrada.OnKeyDown(tecla);
    else
      entrada.OnKeyUp(tecla);
  }

  float Rumbo() const {  // yaw in degrees, +Z = 0, toward +X positive
    const engine::Vec3 adelante = nodo->Forward();
    return glm::degrees(std::atan2(adelante.x, adelante.z));
  }

  MundoDePrueba mundo;
  engine::SceneNode* nodo = nullptr;
  carController* autito = nullptr;
};
