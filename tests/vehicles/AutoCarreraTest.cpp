// The race car driven on a flat test ground (tests/data/vehicles/Pista.scene.json): it settles
// upright on its springs, accelerates along +Z under the pedal, brakes, steers the way the keys
// say (left-handed world: right turns +Z toward +X), reverses without turning, reports a crash
// into the wall once, and sets its damping as the rules of the ground logic say.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "tests/vehicles/AutoDePrueba.h"

namespace {

class AutoEnPista : public AutoDePrueba {
 protected:
  void SetUp() override {
    Cargar("Pista");
    cuerpo = nodo ? nodo->Get<engine::RigidBody>() : nullptr;
  }

  engine::RigidBody* cuerpo = nullptr;
};

TEST_F(AutoEnPista, QuedaDerechoSobreSusResortes) {
  EXPECT_TRUE(autito->grounded);
  EXPECT_GT(nodo->Up().y, 0.995f);
  EXPECT_GT(nodo->Position().y, 0.5f);
  EXPECT_LT(nodo->Position().y, 0.9f);
  EXPECT_LT(glm::length(cuerpo->Velocity()), 0.1f);
}

TEST_F(AutoEnPista, AceleraHaciaAdelanteYFrena) {
  autito->Acelerar();
  mundo.Segundos(2.0);
  EXPECT_GT(nodo->Position().z, 8.0f);
  EXPECT_GT(autito->carVelocity.z, 8.0f);
  EXPECT_LT(std::abs(nodo->Position().x), 0.3f);
  EXPECT_GT(nodo->Up().y, 0.99f);

  autito->SoltarAcelerador();
  autito->Frenar();
  mundo.Segundos(1.5);
  EXPECT_LT(glm::length(cuerpo->Velocity()), 1.0f);
  EXPECT_FLOAT_EQ(cuerpo->Drag(), 5.0f);
}

TEST_F(AutoEnPista, GiraHaciaDondeDicenLasTeclas) {
  struct Caso {
    engine::Key tecla;
    float signo;
  };
  for (const Caso caso : {Caso{engine::Key::D, 1.0f}, Caso{engine::Key::A, -1.0f}}) {
    SCOPED_TRACE(caso.signo > 0 ? "D" : "A");
    SetUp();
    autito->Acelerar();
    Tecla(caso.tecla, true);
    mundo.Segundos(1.5);
    Tecla(caso.tecla, false);
    EXPECT_GT(caso.signo * Rumbo(), 15.0f);
    EXPECT_GT(caso.signo * nodo->Position().x, 0.5f);
  }
}

// Out of a right turn at speed, rolling from the right key to the left one turns the car back,
// and letting go of the keys ends the turn: the sideways grip steadies the car instead of
// spinning it.
TEST_F(AutoEnPista, SaleDeUnaCurvaSinTrompear) {
  autito->Acelerar();
  mundo.Segundos(1.0);
  Tecla(engine::Key::D, true);
  mundo.Segundos(0.5);
  Tecla(engine::Key::D, false);
  const float enLaCurva = Rumbo();
  EXPECT_GT(enLaCurva, 10.0f);
  Tecla(engine::Key::A, true);  // the steering ramps through straight to the left
  mundo.Segundos(0.6);
  Tecla(engine::Key::A, false);
  EXPECT_LT(Rumbo(), enLaCurva - 10.0f);
  mundo.Segundos(0.5);
  const float suelto = Rumbo();
  mundo.Segundos(1.0);
  EXPECT_LT(std::abs(Rumbo() - suelto), 10.0f) << "still turning with no key held";
}

TEST_F(AutoEnPista, QuietoGiraEnElLugar) {
  Tecla(engine::Key::D, true);
  mundo.Segundos(1.0);
  Tecla(engine::Key::D, false);
  EXPECT_GT(Rumbo(), 5.0f);
  EXPECT_LT(glm::length(nodo->Position() * engine::Vec3(1, 0, 1)), 0.5f);
}

TEST_F(AutoEnPista, EnReversaConVolanteVaDerecho) {
  autito->Reversa();
  mundo.Segundos(1.0);
  ASSERT_LT(autito->carVelocity.z, -2.0f);
  const float rumboAntes = Rumbo();
  Tecla(engine::Key::D, true);
  mundo.Segundos(1.0);
  Tecla(engine::Key::D, false);
  EXPECT_LT(autito->carVelocity.z, -2.0f);
  EXPECT_NEAR(Rumbo(), rumboAntes, 1.0f);
}

TEST_F(AutoEnPista, PedalesSeReemplazan) {
  autito->Acelerar();
  autito->Reversa();
  EXPECT_EQ(autito->AcceleratorPedal(), 0.0f);
  EXPECT_EQ(autito->ReversePedal(), -1.0f);
  autito->SoltarReversa();  // the accelerator stays released although still "held"
  EXPECT_EQ(autito->AcceleratorPedal(), 0.0f);
  EXPECT_EQ(autito->ReversePedal(), 0.0f);
  autito->Reversa();
  autito->Acelerar();
  EXPECT_EQ(autito->AcceleratorPedal(), 1.0f);
  EXPECT_EQ(autito->ReversePedal(), 0.0f);
}

TEST_F(AutoEnPista, LasTeclasPisanLosPedales) {
  Tecla(engine::Key::W, true);
  mundo.Frames(2);
  EXPECT_EQ(autito->AcceleratorPedal(), 1.0f);
  Tecla(engine::Key::W, false);
  Tecla(engine::Key::Space, true);
  mundo.Frames(2);
  EXPECT_EQ(autito->AcceleratorPedal(), 0.0f);
  EXPECT_EQ(autito->BrakePedal(), 1.0f);
  Tecla(engine::Key::Space, false);
  mundo.Frames(2);
  EXPECT_EQ(autito->BrakePedal(), 0.0f);
  // A roll from one pedal key to the other within a frame.
  Tecla(engine::Key::W, true);
  mundo.Frames(2);
  Tecla(engine::Key::W, false);
  Tecla(engine::Key::S, true);
  mundo.Frames(2);
  EXPECT_EQ(autito->AcceleratorPedal(), 0.0f);
  EXPECT_EQ(autito->ReversePedal(), -1.0f);
  Tecla(engine::Key::S, false);
  mundo.Frames(2);
  EXPECT_EQ(autito->ReversePedal(), 0.0f);
}

TEST_F(AutoEnPista, AmortiguacionEnElSuelo) {
  EXPECT_FLOAT_EQ(cuerpo->Drag(), 5.0f);  // at rest, brake released
  autito->Acelerar();
  mundo.Segundos(0.5);
  EXPECT_FLOAT_EQ(cuerpo->Drag(), 0.1f);
}

TEST_F(AutoEnPista, ChocarContraElMuroSeAvisaUnaVez) {
  engine::log::LogCapture registro;
  autito->Acelerar();
  mundo.Segundos(9.5);  // reaches the wall 60 units ahead and stays against it
  EXPECT_LT(nodo->Position().z, 59.0f);
  EXPECT_TRUE(autito->CrashReported());
  EXPECT_EQ(registro.Count("¡Chocaste! Presiona la tecla 'E' para reiniciar."), 1);

  autito->Reversa();
  mundo.Segundos(2.0);
  EXPECT_FALSE(autito->CrashReported());
  EXPECT_EQ(registro.Count("Conduciendo con normalidad."), 1);
}

TEST_F(AutoEnPista, UnAutoVoladorNuncaTocaElSuelo) {
  autito->AirVehicle = true;
  autito->grounded = false;
  mundo.Segundos(0.5);
  EXPECT_FALSE(autito->grounded);
  EXPECT_FALSE(cuerpo->UseGravity());
  ASSERT_GE(autito->engineSounds.size(), 2u);
  EXPECT_TRUE(autito->engineSounds[1]->Mute());
}

}  // namespace
