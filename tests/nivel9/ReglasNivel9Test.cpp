// Rules of the exam run that a play script cannot show well: the course can be run to the end by
// jumping and striking alone, a jump needs the ground and is taken once per press, a strike does
// nothing to an obstacle, a dead runner takes nothing until it is back, the preview enemy's fade,
// and the level's string table.
#include <gtest/gtest.h>

#include "Scripts/CargarYGuardar/CargarYGuardar.h"
#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"
#include "Scripts/Niveles/Nivel9/EnemyNivel9Script.h"
#include "Scripts/Niveles/Nivel9/Nivel9ManagerScript.h"
#include "Scripts/Niveles/Nivel9/ObstaculosNivel9Script.h"
#include "Scripts/Niveles/Nivel9/PlayerNivel9Script.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/hud/MundoDePrueba.h"
#include "tests/hud/TablaDeTextos.h"

namespace {

class ReglasNivel9 : public testing::Test {
 protected:
  void SetUp() override {
    CargarYGuardar::primeraVez = false;
    CargarYGuardarMisionesSecundarias::primeraVez = false;
    ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel9"));
    mundo.Frames(2);
  }

  Nivel9ManagerScript& Manager() { return *Nivel9ManagerScript::nivel9ManagerScript; }
  PlayerNivel9Script& Corredor() { return *PlayerNivel9Script::playerNivel9Script; }
  engine::SceneNode& Player() { return Corredor().Node(); }
  float VelocidadVertical() { return Player().Get<engine::RigidBody2D>()->Velocity().y; }

  void Comenzar(int enemigo = 0) {
    Manager().CambiarAnimatorPlayer(0);
    Manager().DefinirEnemigos(enemigo);
    Manager().ComenzarJuego();
    mundo.Frames(3);
  }
  void Poner(float x) {
    Player().SetPosition({x, 0.515f, 0.0f});
    mundo.Frames(2);
  }

  MundoDePrueba mundo;
};

// Jumps once in front of every obstacle and strikes every enemy that comes into reach, nothing
// else: the run ends at the finish without a death.
TEST_F(ReglasNivel9, ElRecorridoSeTerminaSaltandoYGolpeando) {
  Comenzar();
  bool vivo = true;
  const ObstaculosNivel9Script* saltado = nullptr;
  for (int cuadro = 0; cuadro < 60 * 80 && !Manager().PanelMisionCompleta->ActiveSelf(); ++cuadro) {
    const float x = Player().Position().x;
    for (auto* obstaculo : mundo.Motor().FindAllComponents<ObstaculosNivel9Script>()) {
      const float delante = obstaculo->Node().Position().x - x;
      // One press per obstacle, as a player gives it.
      if (delante > 1.0f && delante < 1.5f && obstaculo != saltado) {
        Corredor().Saltar();
        saltado = obstaculo;
      }
    }
    for (auto* enemigo : mundo.Motor().FindAllComponents<EnemyNivel9Script>()) {
      const float delante = enemigo->Node().Position().x - x;
      if (delante > 0.7f && delante < 1.2f) Corredor().PulsarAtacar();
    }
    mundo.Frames(1);
    const bool ahora = Player().CompareTag("Player");
    if (vivo && !ahora) ADD_FAILURE() << "the runner died at x = " << x;
    vivo = ahora;
  }
  EXPECT_TRUE(Manager().PanelMisionCompleta->ActiveSelf());
  EXPECT_EQ(mundo.Contar("Legionario(Clone)"), 0) << "every enemy was struck";
  EXPECT_GE(Manager().Puntos, 70);
  EXPECT_EQ(Manager().Puntos % 10, 0);
}

TEST_F(ReglasNivel9, SoloSeSaltaDesdeElSueloYUnaVezPorPulsacion) {
  Comenzar();
  Poner(8.0f);
  Corredor().Saltar();
  Corredor().Saltar();  // the same frame: the lock holds
  EXPECT_NEAR(VelocidadVertical(), Corredor().JumpForce, 1e-3f);
  mundo.Frames(12);
  const float enElAire = VelocidadVertical();
  Corredor().Saltar();
  EXPECT_FLOAT_EQ(VelocidadVertical(), enElAire) << "no jump in the air";
}

TEST_F(ReglasNivel9, GolpeandoNoSeSaltaYElCorredorSeDetiene) {
  Comenzar();
  Poner(8.0f);
  Corredor().PulsarAtacar();
  Corredor().Saltar();
  EXPECT_NEAR(VelocidadVertical(), 0.0f, 1e-3f);
  mundo.Frames(2);
  const float x = Player().Position().x;
  mundo.Segundos(0.5);
  EXPECT_NEAR(Player().Position().x, x, 1e-3f);
  mundo.Segundos(0.3);
  EXPECT_GT(Player().Position().x, x + 0.1f) << "running again once the strike is over";
}

TEST_F(ReglasNivel9, UnGolpeAUnObstaculoNoDestruyeNiPuntua) {
  Comenzar();
  engine::SceneNode* libros = mundo.Motor().FindNode("/Recorrido/Obstaculos/Libros0");
  ASSERT_NE(libros, nullptr);
  Corredor().PulsarAtacar();
  Poner(libros->Position().x - 1.0f);
  Corredor().ActivarBoxAtaque();
  mundo.Frames(3);
  EXPECT_NE(mundo.Motor().FindNode("/Recorrido/Obstaculos/Libros0"), nullptr);
  EXPECT_EQ(Manager().Puntos, 0);
  EXPECT_TRUE(Player().CompareTag("Player")) << "the body stayed clear of the books";
}

TEST_F(ReglasNivel9, MuertoNoTomaMonedasNiBanderasHastaVolver) {
  Comenzar();
  Corredor().PlayerDeath();
  EXPECT_TRUE(Player().CompareTag("Untagged"));
  Poner(27.5f);  // over the coin on the ground at x = 28
  Poner(35.8f);  // and through the second flag
  EXPECT_NE(mundo.Motor().FindNode("/Recorrido/Monedas/Moneda33"), nullptr);
  EXPECT_EQ(Corredor().CheckPoint->Name(), "BanderaInicio");
  EXPECT_EQ(Manager().Puntos, 0);
  mundo.Segundos(1.5);
  EXPECT_NEAR(Player().Position().x, 0.0f, 1e-3f) << "back above the last flag passed";
  EXPECT_GT(Player().Position().y, 2.0f);
  EXPECT_TRUE(Player().CompareTag("Untagged"));
  mundo.Segundos(1.25);
  EXPECT_TRUE(Player().CompareTag("Player"));
  EXPECT_FLOAT_EQ(Corredor().velocidad, PlayerNivel9Script::kVelocidadDeCarrera);
}

TEST_F(ReglasNivel9, ElegirOtroEnemigoReemplazaLaVistaPreviaYSuAparicion) {
  Manager().DefinirEnemigos(0);
  mundo.Segundos(0.4);
  Manager().DefinirEnemigos(1);
  mundo.Frames(1);
  EXPECT_EQ(mundo.Contar("Legionario(Clone)"), 0);
  ASSERT_EQ(mundo.Contar("Momia(Clone)"), 1);
  auto* sprite = Manager().EnemigoInstanciado->Get<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "the new fade starts from nothing";
  mundo.Segundos(0.3);
  EXPECT_LT(sprite->color.a, 0.5f);
  mundo.Segundos(0.5);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
}

TEST_F(ReglasNivel9, UnaEleccionFueraDeLaListaNoHaceNada) {
  Manager().DefinirEnemigos(7);
  Manager().CambiarAnimatorPlayer(-1);
  mundo.Frames(1);
  EXPECT_FALSE(Manager().EnemigoInstanciado);
  EXPECT_FALSE(Player().Get<engine::SpriteRenderer>()->Enabled());
}

TEST(TablaNivel9, CadaClaveUsadaTieneTextoEnLosSieteIdiomas) {
  const std::set<std::string> usadas = ClavesUsadasEn(
      {"content/scenes/Nivel9.scene.json", "Scripts/Niveles/Nivel9/Nivel9ManagerScript.cpp"}, "I");
  ASSERT_TRUE(usadas.contains("I026"));
  TablaDeTextos("content/strings/TablaNivel9.csv")
      .ComprobarClaves(usadas, Traduccion::PuedeCopiarElIngles);
}

}  // namespace
