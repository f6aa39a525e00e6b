// The vehicle add-ons on their own (tests/data/vehicles/Piezas.scene.json, zero gravity): the
// layout editor, skid marks, the custom gravity, the two-wheeler balancer, the tank belt and the
// car switcher.
#include <gtest/gtest.h>

#include "AssetsExternos/Vehicles/BalenceTwoWheeler.h"
#include "AssetsExternos/Vehicles/SkidMarks.h"
#include "AssetsExternos/Vehicles/carChanger.h"
#include "AssetsExternos/Vehicles/carController.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

class Piezas : public testing::Test {
 protected:
  void SetUp() override {
    // The path is relative, so the tests need a working directory that contains tests/data.
    ASSERT_TRUE(mundo.Motor().LoadSceneFileNow("tests/data/vehicles/Piezas.scene.json", "Piezas"));
  }
  // The path is added to the failure message because most tests here look up several nodes.
  engine::SceneNode& Nodo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    EXPECT_NE(nodo, nullptr) << ruta;
    return *nodo;
  }
  MundoDePrueba mundo;
};

// Diagonally opposite wheels are compared, so a wrong sign on either axis shows up: left is
// negative X and front is positive Z. The spring values must reach both joints, not only the
// front-left one.
TEST_F(Piezas, ElEditorDisponeRuedasResortesYRayo) {
  mundo.Frames(1);
  EXPECT_EQ(Nodo("/Editado/wheels").LocalPosition(), engine::Vec3(0, -0.5f, 0));
  EXPECT_EQ(Nodo("/Editado/wheels/FL").LocalPosition(), engine::Vec3(-1, 0, 1.5f));
  EXPECT_EQ(Nodo("/Editado/wheels/RR").LocalPosition(), engine::Vec3(1, 0, -1.5f));
  for (const char* rueda : {"/Editado/wheels/FL", "/Editado/wheels/RR"}) {
    const engine::JointDrive& resorte = Nodo(rueda).Get<engine::ConfigurableJoint>()->Drive(1);
    EXPECT_FLOAT_EQ(resorte.spring, 12345.0f) << rueda;
    EXPECT_FLOAT_EQ(resorte.damper, 67.0f) << rueda;
    EXPECT_FLOAT_EQ(resorte.maximumForce, 500.0f) << rueda;  // kept from the front-left joint
  }
  EXPECT_NEAR(Nodo("/Editado").Get<carController>()->maxRayLength, 0.94f, 1e-5f);
}

// Marks need both ground contact and enough sideways speed; the threshold lies between 3.9 and
// 4.5. The airborne case comes after the marking one, so it also shows that marks and smoke stop
// again. Both inputs are set just before the single frame that reads them.
TEST_F(Piezas, MarcasSoloAlDerraparEnElSuelo) {
  auto* autito = Nodo("/Coche").Get<carController>();
  auto* rueda = Nodo("/Coche/Rueda").Get<engine::RigidBody>();
  auto* marcas = Nodo("/Coche/Rueda/Giro/Marca").Get<SkidMarks>();
  auto* humo = Nodo("/Coche/Rueda/Giro/Marca").Get<engine::ParticleEffect>();
  EXPECT_NEAR(Nodo("/Coche/Rueda/Giro/Marca").LocalPosition().y, 0.03f - 0.4f, 1e-5f);
  struct Caso {
    const char* nombre;
    bool enElSuelo;
    float deslizamiento;
    bool marca;
  };
  for (const Caso caso :
       {Caso{"bajo el umbral", true, 3.9f, false}, Caso{"sobre el umbral", true, 4.5f, true},
        Caso{"en el aire", false, 8.0f, false}}) {
    SCOPED_TRACE(caso.nombre);
    autito->grounded = caso.enElSuelo;
    rueda->SetVelocity({caso.deslizamiento, 0, 0});
    mundo.Frames(1);
    EXPECT_EQ(marcas->Marking(), caso.marca);
    EXPECT_EQ(humo->IsPlaying(), caso.marca);
  }
}

// The scene has no gravity of its own, so the speed comes from the component: -15 after half a
// second means about -30 units per second squared.
TEST_F(Piezas, GravedadPropia) {
  mundo.Segundos(0.5);
  EXPECT_NEAR(Nodo("/Pesado").Get<engine::RigidBody>()->Velocity().y, -15.0f, 0.7f);
}

TEST_F(Piezas, ElBalanceoDeDosRuedasSoloEnElSueloSalvoQueSeaSiempre) {
  auto* moto = Nodo("/Moto").Get<engine::RigidBody>();
  mundo.Frames(10);  // the bike's controller is off: it never is grounded
  EXPECT_NEAR(glm::length(moto->AngularVelocity()), 0.0f, 1e-5f);

  // The flag lifts the need for ground contact. The tilt is read before the frames run, and
  // magnitudes are compared, so swinging slightly past upright still passes.
  Nodo("/Balanceo").Get<BalenceTwoWheeler>()->AlwaysAddTorque = true;
  const float inclinacion = Nodo("/Moto").Right().y;  // rolled 20°: right axis points up
  mundo.Frames(10);
  EXPECT_LT(std::abs(Nodo("/Moto").Right().y), std::abs(inclinacion));
}

// The belt moves per frame, not per second: -5 * 2 / 1000 = -0.01 each frame, -0.03 after three.
// The sum holds only while carVelocity stays at 5 through those frames.
TEST_F(Piezas, LaOrugaCorreConLaVelocidad) {
  auto* tanque = Nodo("/Tanque").Get<carController>();
  tanque->carVelocity = {0, 0, 5};
  mundo.Frames(3);
  auto* oruga = Nodo("/Tanque/Oruga").Get<engine::MeshRenderer>();
  EXPECT_NEAR(oruga->OwnMaterial(0).textureOffset.y, 3 * -5 * 2 / 1000.0f, 1e-6f);
}

// Changing car from the blue one wraps round to index 0. A frame is run before each check of the
// child, and the count of one shows that the old car is removed and not just joined by the new
// one.
TEST_F(Piezas, ElCambiadorVuelveAlPrimerAuto) {
  mundo.Frames(1);
  engine::SceneNode& vitrina = Nodo("/Vitrina");
  ASSERT_EQ(vitrina.ChildCount(), 1u);
  EXPECT_EQ(vitrina.Child(0)->Name(), "AutoCarreraAzul(Clone)");
  vitrina.Get<carChanger>()->changeCarNumber();
  mundo.Frames(1);
  EXPECT_EQ(vitrina.Get<carChanger>()->carNum, 0);
  ASSERT_EQ(vitrina.ChildCount(), 1u);
  EXPECT_EQ(vitrina.Child(0)->Name(), "AutoCarrera(Clone)");
}

}  // namespace
