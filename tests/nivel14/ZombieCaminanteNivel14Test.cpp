// The wandering zombie on small hand-made routes: how it takes hits (flash, restore, death, one
// kill reported), how it picks its next waypoint, that it follows the markers' feet up and down,
// and what it draws for health and speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Niveles/Nivel14/ZombieCaminanteNivel14.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

using engine::SceneNode;
using engine::Vec3;

class ZombieCaminante : public testing::Test {
 protected:
  ZombieCaminante() {
    manager_ = mundo_.Motor().CreateNode("Nivel14Manager").Add<Nivel14Manager>();
  }

  // A zombie at inicio with a two-slot body and one marker per point (markers of height alto).
  ZombieCaminanteNivel14& Zombie(Vec3 inicio, const std::vector<Vec3>& puntos, float alto = 1.0f) {
    SceneNode& nodo = mundo_.Motor().CreateNode("Zombie");
    nodo.SetPosition(inicio);
    nodo.SetTag("Enemy");
    nodo.Add<engine::BoxCollider>();
    SceneNode& cuerpo = mundo_.Motor().CreateNode("Cuerpo", &nodo);
    auto* malla = cuerpo.Add<engine::MeshRenderer>();
    malla->SetMaterials({piel_, ropa_});
    auto* zombie = nodo.Add<ZombieCaminanteNivel14>();
    zombie->skinnedMeshRenderer = malla;
    zombie->MaterialColor = destello_;
    zombie->VelocidadDeRotacion = 5.0f;
    for (Vec3 punto : puntos) {
      SceneNode& marcador = mundo_.Motor().CreateNode("Waypoint");
      marcador.SetPosition(punto);
      marcador.SetLocalScale(Vec3{1.0f, alto, 1.0f});
      marcador.Add<engine::MeshRenderer>();
      zombie->waypoints.push_back(&marcador);
    }
    return *zombie;
  }

  bool Destellando(const ZombieCaminanteNivel14& zombie) const {
    auto materiales = zombie.skinnedMeshRenderer->Materials();
    return std::all_of(materiales.begin(), materiales.end(),
                       [this](const auto& m) { return m == destello_; });
  }
  bool ConSuRopa(const ZombieCaminanteNivel14& zombie) const {
    return zombie.skinnedMeshRenderer->Materials() ==
           std::vector<std::shared_ptr<const engine::Material>>{piel_, ropa_};
  }

  MundoDePrueba mundo_;
  Nivel14Manager* manager_ = nullptr;
  std::shared_ptr<const engine::Material> piel_ = engine::Material::OfColor({0.4f, 0.6f, 0.3f, 1});
  std::shared_ptr<const engine::Material> ropa_ = engine::Material::OfColor({0.3f, 0.3f, 0.4f, 1});
  std::shared_ptr<const engine::Material> destello_ = engine::Material::OfColor({1, 0, 0, 1});
};

TEST_F(ZombieCaminante, ConTresDeSaludDestellaDosVecesYMuereAlTercerDisparo) {
  ZombieCaminanteNivel14& zombie = Zombie({0, 0, 0}, {{0, 0.5f, 0}, {6, 0.5f, 0}});
  mundo_.Frames(1);
  zombie.Salud = 3;

  for (int golpe = 0; golpe < 2; ++golpe) {
    zombie.QuitaSalud();
    EXPECT_TRUE(Destellando(zombie)) << golpe;
    mundo_.Frames(8);  // the flash lasts 0.1 s
    EXPECT_TRUE(ConSuRopa(zombie)) << golpe;
  }
  EXPECT_EQ(manager_->ZombiesAbatidosTotales, 0);

  zombie.QuitaSalud();
  EXPECT_EQ(manager_->ZombiesAbatidosTotales, 1);
  EXPECT_EQ(zombie.Node().Tag(), "Untagged");
  EXPECT_FALSE(zombie.Node().Get<engine::BoxCollider>()->Enabled());
  EXPECT_FALSE(zombie.Enabled());
  EXPECT_EQ(zombie.Velocidad, 0.0f);
  EXPECT_TRUE(ConSuRopa(zombie));

  // a hit that still reaches the body counts nothing, and the body no longer walks
  zombie.QuitaSalud();
  Vec3 caido = zombie.Node().Position();
  mundo_.Frames(30);
  EXPECT_EQ(manager_->ZombiesAbatidosTotales, 1);
  EXPECT_EQ(zombie.Node().Position(), caido);
}

// A hit during a flash starts the 0.1 s again rather than ending at the first hit's time.
TEST_F(ZombieCaminante, UnSegundoDisparoAlargaElDestello) {
  ZombieCaminanteNivel14& zombie = Zombie({0, 0, 0}, {{0, 0.5f, 0}, {6, 0.5f, 0}});
  mundo_.Frames(1);
  zombie.Salud = 3;
  zombie.QuitaSalud();
  mundo_.Frames(4);
  zombie.QuitaSalud();
  mundo_.Frames(4);
  EXPECT_TRUE(Destellando(zombie));
  mundo_.Frames(4);
  EXPECT_TRUE(ConSuRopa(zombie));
}

// Each arrival picks another waypoint, never the one just reached; with two the zombie walks
// back and forth, with more it still never repeats.
TEST_F(ZombieCaminante, ElSiguienteWaypointNuncaEsElActual) {
  struct Caso {
    std::vector<Vec3> ruta;
    std::set<int> esperados;
  };
  for (const Caso& caso :
       std::vector<Caso>{{{{0, 0.5f, 0}, {3, 0.5f, 0}}, {0, 1}},
                         {{{0, 0.5f, 0}, {3, 0.5f, 0}, {0, 0.5f, 3}}, {0, 1, 2}}}) {
    ZombieCaminanteNivel14& zombie = Zombie({1, 0, 1}, caso.ruta);
    std::vector<int> objetivos;
    for (int frame = 0; frame < 1800; ++frame) {
      mundo_.Frames(1);
      if (objetivos.empty() || objetivos.back() != zombie.currentWaypointIndex)
        objetivos.push_back(zombie.currentWaypointIndex);
    }
    ASSERT_GE(objetivos.size(), 6u);
    EXPECT_EQ(std::set<int>(objetivos.begin(), objetivos.end()), caso.esperados);
    if (caso.ruta.size() == 2) {
      for (size_t i = 2; i < objetivos.size(); ++i) EXPECT_EQ(objetivos[i], objetivos[i - 2]);
    }
    zombie.Node().SetActive(false);
  }
}

// The target is the marker's foot: a tall marker up a slope and one sunk below the ground.
TEST_F(ZombieCaminante, SubeYBajaHastaElPieDeLosMarcadores) {
  ZombieCaminanteNivel14& zombie = Zombie({0, 0, 0}, {{0, 5.5f, 4}, {0, -0.5f, -4}}, 3.0f);
  float alturaMinima = 0.0f;
  float alturaMaxima = 0.0f;
  for (int frame = 0; frame < 900; ++frame) {
    mundo_.Frames(1);
    alturaMinima = std::min(alturaMinima, zombie.Node().Position().y);
    alturaMaxima = std::max(alturaMaxima, zombie.Node().Position().y);
  }
  EXPECT_NEAR(alturaMaxima, 4.0f, 0.1f);
  EXPECT_NEAR(alturaMinima, -2.0f, 0.1f);
}

// At the start the markers hide, and each zombie draws 2 or 3 health and a walk with its speed.
TEST_F(ZombieCaminante, AlEmpezarOcultaMarcadoresYSorteaSaludYVelocidad) {
  std::vector<ZombieCaminanteNivel14*> zombies;
  for (int i = 0; i < 24; ++i) zombies.push_back(&Zombie({0, 0, 0}, {{0, 0.5f, 0}, {2, 0.5f, 0}}));
  mundo_.Frames(1);
  std::set<float> salud;
  std::set<float> velocidad;
  for (ZombieCaminanteNivel14* zombie : zombies) {
    salud.insert(zombie->Salud);
    velocidad.insert(zombie->Velocidad);
    for (const auto& marcador : zombie->waypoints)
      EXPECT_FALSE(marcador->Get<engine::MeshRenderer>()->Enabled());
  }
  EXPECT_EQ(salud, (std::set<float>{2.0f, 3.0f}));
  EXPECT_EQ(velocidad, (std::set<float>{1.0f, 1.5f, 2.5f}));
}

}  // namespace
