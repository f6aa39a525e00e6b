// The bus ride's following camera: a fixed fraction of the way to target + offset per frame, and
// a turn toward the target's heading only.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Niveles/Nivel5/CamaraScript.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// One row gives a smoothSpeed and where the camera must stand after a single frame, starting from
// the origin with its goal at (10, 2, 0).
struct CasoCamara {
  std::string nombre;
  float smoothSpeed;
  engine::Vec3 despuesDeUnFrame;
};

class SeguirObjetivo : public testing::TestWithParam<CasoCamara> {};

TEST_P(SeguirObjetivo, AvanzaUnaFraccionFijaPorFrame) {
  MundoDePrueba mundo;
  engine::SceneNode& objetivo = mundo.Motor().CreateNode("Bus");
  objetivo.SetPosition({10, 0, 0});
  engine::SceneNode& camara = mundo.Motor().CreateNode("Camara");
  auto* seguidor = camara.Add<CamaraScript>();
  seguidor->target = &objetivo;
  seguidor->offset = {0, 2, 0};
  seguidor->smoothSpeed = GetParam().smoothSpeed;
  // Exactly one frame, since the fraction applies again on each frame: at 0.125 a second one would
  // move x on from 1.25 to about 2.34.
  mundo.Frames(1);
  engine::Vec3 posicion = camara.Position();
  EXPECT_NEAR(posicion.x, GetParam().despuesDeUnFrame.x, 1e-4f);
  EXPECT_NEAR(posicion.y, GetParam().despuesDeUnFrame.y, 1e-4f);
  EXPECT_NEAR(posicion.z, GetParam().despuesDeUnFrame.z, 1e-4f);
}

// With 0.125 the step is 10 * 0.125 = 1.25 in x and 2 * 0.125 = 0.25 in y. The 3.0 row expects the
// goal itself, so a fraction above one must not overshoot to x = 30.
INSTANTIATE_TEST_SUITE_P(CamaraScript, SeguirObjetivo,
                         testing::Values(CasoCamara{"SeQuedaQuieta", 0.0f, {0, 0, 0}},
                                         CasoCamara{"UnOctavo", 0.125f, {1.25f, 0.25f, 0}},
                                         CasoCamara{"SeAjustaDeGolpe", 1.0f, {10, 2, 0}},
                                         CasoCamara{"MasDeUnoEsUno", 3.0f, {10, 2, 0}}),
                         [](const auto& info) { return info.param.nombre; });

// Only the target's yaw counts: a pitched and rolled bus still gives a level camera.
TEST(CamaraScript, GiraHaciaElRumboDelObjetivoSinInclinarse) {
  MundoDePrueba mundo;
  engine::SceneNode& objetivo = mundo.Motor().CreateNode("Bus");
  // Pitch and roll are nonzero so that a camera copying the whole rotation would fail the last
  // check.
  objetivo.SetEulerAngles({20, 90, 10});
  engine::SceneNode& camara = mundo.Motor().CreateNode("Camara");
  auto* seguidor = camara.Add<CamaraScript>();
  seguidor->target = &objetivo;
  mundo.Frames(1);
  float giro = engine::AngleBetween(camara.Rotation(), engine::kIdentityRotation);
  // The two bounds show that the turn has begun but did not snap to the heading in one frame.
  EXPECT_GT(giro, 1.0f);
  EXPECT_LT(giro, 90.0f) << "eases in, 5 per second";
  mundo.Segundos(3);
  // The comparison is with yaw alone, so a leftover tilt of more than half a degree fails too.
  EXPECT_NEAR(engine::AngleBetween(camara.Rotation(), engine::FromEuler({0, 90, 0})), 0.0f, 0.5f);
}

}  // namespace
