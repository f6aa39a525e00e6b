// The chasing zombie on a small ground (tests/data/zombis/Zombis.scene.json): attacks and blows
// by the ray, hits, flashes and death, and the chase over the navigation mesh. Level 13's zombie
// is the real class; the numbers of the other levels' zombies run on a test zombie that reports
// to counters instead of a level manager.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"
#include "Scripts/Niveles/Nivel13/ZombieScriptNivel13.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidorDescribe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr const char* kEscena = "tests/data/zombis/Zombis.scene.json";
const engine::Vec3 kEnElRayo{0.0f, 0.0f, 1.2f};  // just in front of the standing zombie
// Parking places for the target and the wall, 30 units apart and far from the zombie, so that
// taking one out of the ray does not bring the other in.
const engine::Vec3 kFueraBlanco{15.0f, 0.0f, 15.0f};
const engine::Vec3 kFueraMuro{-15.0f, 0.0f, 15.0f};

// A zombie with any level's numbers, counting the calls into its level manager.
class ZombiePrueba : public ZombiePerseguidor {
 public:
  ZombiePrueba() : ZombiePerseguidor(ValoresZombie{}) {}
  explicit ZombiePrueba(ValoresZombie valores) : ZombiePerseguidor(std::move(valores)) {}
  static void Describe(engine::ClassBuilder<ZombiePrueba>& c) { DescribeZombiePerseguidor(c); }
  int danos = 0;
  int muertes = 0;

 protected:
  // Only counts. Nothing reaches Nivel13Manager from here, so Golpes() stays at 0 while danos
  // grows.
  void DanarObjetivo() override { ++danos; }
  void AvisarMuerte() override { ++muertes; }
};
REGISTER_CLASS(ZombiePrueba)

class ZombieTest : public ::testing::Test {
 protected:
  ZombieTest() {
    if (!mundo.Motor().LoadSceneFileNow(kEscena, "Zombis"))
      throw std::runtime_error("the zombie test scene did not load");
    mundo.Frames(2);
    zombie = Script<ZombieScriptNivel13>("/Zombie");
    manager = Nivel13Manager::nivel13Manager.Get();
  }

  engine::SceneNode& Nodo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    if (!nodo) throw std::runtime_error(std::string("no node ") + ruta);
    return *nodo;
  }
  template <class T>
  T* Script(const char* ruta) {
    T* script = Nodo(ruta).Get<T>();
    if (!script) throw std::runtime_error(std::string("no script on ") + ruta);
    return script;
  }
  void Poner(const char* ruta, engine::Vec3 posicion) { Nodo(ruta).SetPosition(posicion); }
  // Blows that reached Level 13's target, worked out from lost health. 1000 is the health the
  // manager must start with, and each blow takes kDanoPorGolpe, so a loss of three times that
  // gives 3.
  int Golpes() const { return (1000 - manager->Salud) / Nivel13Manager::kDanoPorGolpe; }
  // A flash is the swap of the renderer's shared material for MaterialColor, so comparing the two
  // tells whether it is on.
  bool Destellando(const ZombiePerseguidor& z) const {
    return z.skinnedMeshRenderer->SharedMaterial() == z.MaterialColor;
  }

  // Puts the zombie's body in place of Level 13's script, with other numbers.
  ZombiePrueba* CambiarPorZombiePrueba(ValoresZombie valores) {
    // The new script is added while the old one still exists because its references are copied
    // from it. No frame runs until the old script is destroyed, so the two are not updated side by
    // side, and the two frames at the end run the new one with everything set.
    engine::SceneNode& nodo = Nodo("/Zombie");
    ZombiePrueba* prueba = nodo.Add<ZombiePrueba>(std::move(valores));
    prueba->Player = zombie->Player;
    prueba->PuntoRayo = zombie->PuntoRayo;
    prueba->skinnedMeshRenderer = zombie->skinnedMeshRenderer;
    prueba->MaterialColor = zombie->MaterialColor;
    prueba->LayerRayo = zombie->LayerRayo;
    prueba->distanciaRayo = zombie->distanciaRayo;
    mundo.Motor().Destroy(*zombie);
    zombie = nullptr;
    mundo.Frames(2);
    return prueba;
  }

  MundoDePrueba mundo;
  ZombieScriptNivel13* zombie = nullptr;
  Nivel13Manager* manager = nullptr;
};

TEST_F(ZombieTest, StartsWithLevel13HealthAndNoAttack) {
  EXPECT_GE(zombie->Salud, 3);
  EXPECT_LE(zombie->Salud, 4);
  EXPECT_FALSE(zombie->Atacando);
  EXPECT_FALSE(zombie->materialesOriginales.empty());
  EXPECT_EQ(Golpes(), 0);
}

TEST_F(ZombieTest, TargetInTheRayIsHitEveryHalfSecondFromHalfASecondOn) {
  Poner("/Blanco", kEnElRayo);
  mundo.Frames(1);
  EXPECT_TRUE(zombie->Atacando);
  EXPECT_FALSE(zombie->_navMeshAgent->Enabled());
  // Blows are due at 0.5, 1.0, 1.5, 2.0 and 2.5 s of attack. The check after 0.45 s falls before
  // the first, and the one after about 2.55 s falls between the fifth and a sixth at 3.0 s.
  mundo.Segundos(0.45);
  EXPECT_EQ(Golpes(), 0);
  mundo.Segundos(2.1);  // 2.5 s of attack in all
  EXPECT_EQ(Golpes(), 5);
}

TEST_F(ZombieTest, SteppingBackStopsTheBlowsAtOnceAndComingBackRestartsThePeriod) {
  engine::log::LogCapture registro;
  engine::log::EnableDiagnostics(true);
  Poner("/Blanco", kEnElRayo);
  mundo.Segundos(0.7);
  ASSERT_EQ(Golpes(), 1);
  Poner("/Blanco", kFueraBlanco);
  mundo.Frames(1);
  EXPECT_FALSE(zombie->Atacando);
  EXPECT_TRUE(zombie->_navMeshAgent->Enabled());
  EXPECT_TRUE(registro.Contains("Deja de Atacar"));
  engine::log::EnableDiagnostics(false);
  mundo.Segundos(1.0);
  EXPECT_EQ(Golpes(), 1);
  Poner("/Blanco", kEnElRayo);
  // The first attack ended at 0.7 s, 0.2 s into its second period. Had that been kept, 0.4 s more
  // would make 0.6 s and bring a blow here; a restarted period brings it only at 0.5 s.
  mundo.Segundos(0.4);  // a fresh half second has not passed yet
  EXPECT_EQ(Golpes(), 1);
  mundo.Segundos(0.2);
  EXPECT_EQ(Golpes(), 2);
}

TEST_F(ZombieTest, AWallInTheRayNeitherStartsNorStopsAnAttack) {
  Poner("/Muro", kEnElRayo);
  mundo.Segundos(1.0);
  EXPECT_FALSE(zombie->Atacando);
  EXPECT_EQ(Golpes(), 0);

  Poner("/Muro", kFueraMuro);
  Poner("/Blanco", kEnElRayo);
  mundo.Frames(2);
  ASSERT_TRUE(zombie->Atacando);
  // Target and wall change places with no frame between, so the ray goes straight from one to the
  // other. A frame with neither in it would end the attack, as in the test above.
  Poner("/Blanco", kFueraBlanco);
  Poner("/Muro", kEnElRayo);
  mundo.Segundos(1.0);
  EXPECT_TRUE(zombie->Atacando);
  EXPECT_EQ(Golpes(), 2);
}

TEST_F(ZombieTest, FlashesAtEachHitUntilATenthOfASecondAfterTheLastAndDiesAtTheThird) {
  // Starting health is 3 or 4, so it is fixed here to make the third hit the deadly one.
  zombie->Salud = 3;
  zombie->QuitaSalud();
  EXPECT_TRUE(Destellando(*zombie));
  mundo.Segundos(0.05);
  // The hits come at 0 and 0.05 s and the checks at 0.12 and 0.19 s. Counted from the first hit
  // the flash would end at 0.10 s; counted from the second it ends at 0.15 s, between the checks.
  zombie->QuitaSalud();  // a second hit keeps the flash going
  mundo.Segundos(0.07);
  EXPECT_TRUE(Destellando(*zombie));
  mundo.Segundos(0.07);
  EXPECT_FALSE(Destellando(*zombie));

  Nodo("/Zombie").SendMessage("QuitaSalud");
  EXPECT_TRUE(zombie->ZombieDeath);
  EXPECT_FALSE(Destellando(*zombie));
  EXPECT_TRUE(Nodo("/Zombie").CompareTag("Untagged"));
  EXPECT_FALSE(zombie->_boxCollider->Enabled());
  EXPECT_FALSE(zombie->_navMeshAgent->Enabled());
  EXPECT_FALSE(zombie->Enabled());
  EXPECT_EQ(manager->ZombiesTotales, 1);
}

TEST_F(ZombieTest, DeathDuringAnAttackEndsTheBlowsAndLeavesTheBodyInTheScene) {
  Poner("/Blanco", kEnElRayo);
  mundo.Segundos(0.6);
  ASSERT_EQ(Golpes(), 1);
  zombie->Salud = 1;
  zombie->QuitaSalud();
  mundo.Segundos(2.0);
  EXPECT_EQ(Golpes(), 1);
  EXPECT_EQ(manager->ZombiesTotales, 1);
  EXPECT_NE(mundo.Motor().FindNode("/Zombie"), nullptr);
}

TEST_F(ZombieTest, AWalkingZombieChasesItsTargetAndAttacksWhenItArrives) {
  Poner("/Blanco", {-10.0f, 0.0f, -5.0f});
  Nodo("/Caminante").SetActive(true);
  mundo.Frames(2);
  auto* caminante = Script<ZombieScriptNivel13>("/Caminante");
  const float velocidad = caminante->_navMeshAgent->Speed();
  EXPECT_TRUE(velocidad == 1.5f || velocidad == 3.25f) << velocidad;  // start variants 0 and 1
  mundo.Segundos(8.0);
  EXPECT_TRUE(caminante->Atacando);
  EXPECT_LT(glm::distance(Nodo("/Caminante").Position(), Nodo("/Blanco").Position()), 2.0f);
}

// One level's numbers and what they must lead to. nivel becomes the suffix of the test's name, so
// it may hold only letters, digits and underscores.
struct CasoNivel {
  const char* nivel;
  ValoresZombie valores;
  int saludInicial;
  int danosEn2Segundos5;
  bool destellaAlPrimerGolpe;
  bool agenteEncendidoAlMorir;
};

class NumerosDeNivelTest : public ZombieTest, public ::testing::WithParamInterface<CasoNivel> {};

TEST_P(NumerosDeNivelTest, BlowsFlashAndAgentAtDeathFollowTheLevelsNumbers) {
  const CasoNivel& caso = GetParam();
  ZombiePrueba* prueba = CambiarPorZombiePrueba(caso.valores);
  EXPECT_GE(prueba->Salud, caso.valores.saludMinima);
  EXPECT_LE(prueba->Salud, caso.valores.saludMaxima);

  Poner("/Blanco", kEnElRayo);
  mundo.Segundos(2.55);  // the attack starts a frame later: 2.5 s of it
  EXPECT_EQ(prueba->danos, caso.danosEn2Segundos5);
  EXPECT_EQ(Golpes(), 0);  // reported to its own counters, not to Level 13
  Poner("/Blanco", kFueraBlanco);
  mundo.Frames(1);
  // The agent must be on again before the zombie dies. An attack switches it off too, and the
  // check at the end could not tell one cause from the other.
  ASSERT_TRUE(prueba->_navMeshAgent->Enabled());

  prueba->Salud = caso.saludInicial;
  prueba->QuitaSalud();
  // In the Nivel12 case health is 1, so this first hit already kills and no flash follows; in the
  // others it drops from 3 to 2 and the flash shows.
  EXPECT_EQ(Destellando(*prueba), caso.destellaAlPrimerGolpe);
  while (!prueba->ZombieDeath) prueba->QuitaSalud();
  EXPECT_EQ(prueba->muertes, 1);
  EXPECT_EQ(prueba->_navMeshAgent->Enabled(), caso.agenteEncendidoAlMorir);
  EXPECT_EQ(prueba->_navMeshAgent->Speed(), 0.0f);
}

// In 2.5 s of attack a period of 1.0 s gives blows at 1.0 and 2.0 s, which is 2, and a period of
// 0.5 s gives 5.
INSTANTIATE_TEST_SUITE_P(
    Niveles, NumerosDeNivelTest,
    ::testing::Values(CasoNivel{"Nivel11", {2, 3, {0, 1, 2}, 1.0, false, false}, 3, 2, true, true},
                      CasoNivel{"Nivel12", {1, 2, {0, 1}, 1.0, true, false}, 1, 2, false, false},
                      CasoNivel{"Nivel13", {3, 4, {0, 1}, 0.5, true, true}, 3, 5, true, false}),
    [](const auto& info) { return std::string(info.param.nivel); });

}  // namespace
