// The rescue decided by the 18th kill, played with the mouse from the helicopter's door: in the
// two seconds before the helicopter comes down nothing counts any more. A straggler shot then
// neither plays the win again nor starts a second rescue, and the zombies still hitting a soldier
// with little health left cannot turn the win into the failure panel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"
#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"
#include "tests/nivel11/Tirador.h"

namespace {

// The captain's talk, then the rifle at the door and the first wave.
constexpr const char* kHastaLaDefensa = R"(
load Nivel12
wait 1
wait 7
key tap Space
wait 7
key tap Space
wait 2.1
expect active /Jugador/Camara/Armas/Francotirador true
expect active /ZombiesHorda0 true
)";

const std::vector<std::string> kHordas = {"/ZombiesHorda0", "/ZombiesHorda1", "/ZombiesHorda2"};

bool Activo(engine::Engine& motor, const std::string& ruta) {
  const engine::SceneNode* nodo = motor.FindNode(ruta, true);
  return nodo && nodo->ActiveInHierarchy();
}

// The zombies a player sees hitting the soldier.
int Atacando(engine::Engine& motor) {
  int atacando = 0;
  for (const std::string& ruta : kHordas) {
    const engine::SceneNode* horda = motor.FindNode(ruta, true);
    for (size_t i = 0; horda && horda->ActiveInHierarchy() && i < horda->ChildCount(); ++i)
      if (const auto* zombie = horda->Child(i)->Get<ZombiePerseguidor>())
        if (!zombie->ZombieDeath && zombie->Atacando) ++atacando;
  }
  return atacando;
}

struct Caso {
  const char* nombre;
  // Before the 18th kill the hero lets the last zombies reach the soldier and hit him until this
  // much health is left (0: he does not wait).
  int saludAlUltimo;
  // Kills in the two seconds after the 18th (0 or 1).
  int rezagados;

  friend void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }
};

class RescateNivel12 : public testing::TestWithParam<Caso> {};

TEST_P(RescateNivel12, ElDieciochoDecideElIntento) {
  const Caso caso = GetParam();
  MundoDePrueba mundo;
  engine::Engine& motor = mundo.Motor();
  app::PlayScriptRunner guion(motor, app::PlayScript::Parse(kHastaLaDefensa, "defensa"));
  while (guion.BeforeFrame()) mundo.Frames(1);
  Nivel12Manager& manager = *Nivel12Manager::nivel12Manager;

  Tirador tirador(motor, kHordas);
  ASSERT_EQ(tirador.Abatir(17), 17);
  if (caso.saludAlUltimo > 0) {
    for (int i = 0; i < 60 * 60 && (manager.Salud > caso.saludAlUltimo || Atacando(motor) < 3); ++i)
      tirador.Seguir(1.0 / 60.0);
    ASSERT_EQ(Atacando(motor), 3);
    ASSERT_GT(manager.Salud, 0);
  }
  // The rifle fires once in the two seconds after the 18th kill, so the straggler kept for them
  // is one that a single shot brings down.
  const ZombiePerseguidor* rezagado = nullptr;
  for (const ZombiePerseguidor* zombie : tirador.Vivos())
    if (caso.rezagados > 0 && !rezagado && zombie->Salud == 1) rezagado = zombie;
  ASSERT_TRUE(caso.rezagados == 0 || rezagado);
  const auto esElRezagado = [&](const ZombiePerseguidor& zombie) { return &zombie == rezagado; };
  ASSERT_EQ(tirador.Abatir(1, 60.0, [&](const auto& z) { return !esElRezagado(z); }), 1);
  ASSERT_EQ(manager.ZombiesTotales, 18);
  const int saludAlGanar = manager.Salud;
  ASSERT_GT(saludAlGanar, 0);
  ASSERT_EQ(mundo.Contar("SonidoWin(Clone)"), 1);

  // The two seconds before the helicopter comes down (and a moment more).
  const double alGanar = motor.Time().UnscaledTime();
  if (rezagado) {
    ASSERT_EQ(tirador.Abatir(1, 1.9, esElRezagado), 1);
  }
  if (caso.saludAlUltimo > 0) {
    EXPECT_GT(Atacando(motor), 0);
  }
  tirador.Segundos(2.1 - (motor.Time().UnscaledTime() - alGanar));

  EXPECT_EQ(manager.ZombiesTotales, 18);
  EXPECT_EQ(manager.Salud, saludAlGanar);
  EXPECT_FALSE(Activo(motor, "/HUDNivel12/PanelObjetivoFallado"));
  EXPECT_TRUE(Activo(motor, "/Camaras/CameraRescate"));
  // The one win sound of the 18th kill has played out; no other came after it.
  EXPECT_EQ(mundo.Contar("SonidoWin(Clone)"), 0);
  // And the rescue goes on to the soldier's thanks.
  tirador.Segundos(5.0);
  EXPECT_TRUE(Activo(motor, "/HUDNivel12/BurbujaSoldado"));
}

INSTANTIATE_TEST_SUITE_P(Nivel12, RescateNivel12,
                         testing::Values(Caso{"UnRezagadoCaeEnLaEspera", 0, 1},
                                         Caso{"LosGolpesAlSoldadoYaNoCuentan", 15, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
