// How the race car answers a player: the steering keys ramp in and out instead of steering fully
// at once, and a tyre stack (tests/data/vehicles/Neumaticos.scene.json, 20 units ahead, built as
// the race track's) throws the car back instead of stopping it dead, and the car drives away
// from it while the pedal stays held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/RigidBody.h"
#include "tests/vehicles/AutoDePrueba.h"

namespace {

class AutoAnteNeumaticos : public AutoDePrueba {
 protected:
  void SetUp() override { Cargar("Neumaticos"); }
};

// The keys' steering after each step of a key sequence: 5 units per second toward the held
// side, 5 back to straight, and through straight at once on a roll to the other key.
TEST_F(AutoAnteNeumaticos, ElVolanteDeTeclasSubeYBaja) {
  struct Paso {
    const char* que;
    engine::Key suelta, pisa;  // Key::Count: none
    double segundos;
    float volante;
  };
  constexpr engine::Key kNada = engine::Key::Count;
  const Paso pasos[] = {
      {"D pressed, a tenth of a second", kNada, engine::Key::D, 0.1, 0.5f},
      {"D held until full", kNada, kNada, 0.3, 1.0f},
      {"D released, a tenth", engine::Key::D, kNada, 0.1, 0.5f},
      {"back to straight", kNada, kNada, 0.2, 0.0f},
      {"D again, full", kNada, engine::Key::D, 0.3, 1.0f},
      {"rolled to A, a tenth", engine::Key::D, engine::Key::A, 0.1, -0.5f},
      {"A held until full", kNada, kNada, 0.2, -1.0f},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.que);
    if (paso.suelta != kNada) Tecla(paso.suelta, false);
    if (paso.pisa != kNada) Tecla(paso.pisa, true);
    mundo.Segundos(paso.segundos);
    EXPECT_NEAR(autito->Steering(), paso.volante, 0.15f);
  }
}

// A tap of a steering key at speed turns the car only a little.
TEST_F(AutoAnteNeumaticos, UnToqueGiraPoco) {
  autito->Acelerar();
  mundo.Segundos(1.0);
  const float antes = Rumbo();
  Tecla(engine::Key::D, true);
  mundo.Frames(3);
  Tecla(engine::Key::D, false);
  mundo.Segundos(0.5);
  EXPECT_LT(Rumbo() - antes, 1.0f);
}

TEST_F(AutoAnteNeumaticos, RebotaYSeZafaConElPedalPisado) {
  autito->Acelerar();
  float impacto = 0.0f;  // the fastest forward speed before the car is thrown back
  for (int frame = 0; frame < 240; ++frame) {
    mundo.Frames(1);
    if (impacto > 1.0f && autito->carVelocity.z < 0.0f) break;
    impacto = std::max(impacto, autito->carVelocity.z);
  }
  ASSERT_GT(impacto, 14.0f) << "the car should hit the stack at speed";
  EXPECT_LT(autito->carVelocity.z, -0.2f * impacto) << "no bounce off the stack";

  // Pedal still held: steering right, the car turns away and gets past the stack.
  Tecla(engine::Key::D, true);
  mundo.Segundos(3.0);
  EXPECT_GT(Rumbo(), 30.0f);
  EXPECT_GT(nodo->Position().x, 1.5f);
  EXPECT_GT(autito->carVelocity.z, 3.0f);
}

}  // namespace
