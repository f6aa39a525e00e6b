// The loot inside the safe is offered only once the safe's door has opened. The hero walks up to
// the safe's door at each stage of the robbery (W/A/S/D, facing north) and presses interact: until
// the door is open neither the loot's prompt shows nor does the press take the loot and bring the
// rope.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

// A retry of the level: the opening has been seen, the hero stands in the hall.
const std::string kReintento = R"(
static CargarYGuardar.primeraVez false
static CargarYGuardarMisionesSecundarias.primeraVez false
static Nivel18Manager.CinematicaVista true
)";

// North through the hall and the gap in the vault wall, then east and up against the safe's door.
const std::string kHastaLaCajaDesdeElVestibulo = R"(
load Nivel18
frames 2
key down W
frames 400
key up W
key down D
frames 26
key up D
key down W
frames 60
key up W
frames 2
)";

// A restart after planting the bomb: the hero stands at the checkpoint, south of the explosives'
// place and the safe.
const std::string kPuntoDeControl = kReintento + R"(
static Nivel18Manager.PuntoControlExplosion true
load Nivel18
frames 2
)";

const std::string kHastaLaCajaDesdeElPuntoDeControl = R"(
key down W
frames 120
key up W
frames 2
)";

// The bomb planted on the way, the blast waited out at the safe, a step back and up to the safe
// again, which now answers as prepared.
const std::string kTrasLaExplosion = kPuntoDeControl + R"(
key down W
frames 30
key up W
frames 2
key tap E
frames 3
key down W
frames 100
key up W
wait 4.2
key down S
frames 30
key up S
key down W
frames 60
key up W
frames 2
)";

const std::string kTaladrar = R"(
key tap E
frames 3
)";

struct Caso {
  const char* nombre;
  std::string guion;  // ends with the hero at the safe's door
  bool botinOfrecido;
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class BotinNivel18 : public testing::TestWithParam<Caso> {
 protected:
  void Jugar(const std::string& texto) {
    app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::Parse(texto, "botin.play"));
    while (guion.BeforeFrame()) mundo.Frames(1);
    ASSERT_TRUE(guion.Finished()) << texto;
  }
  bool Activo(const char* ruta) {
    engine::SceneNode* nodo = mundo.Motor().FindNode(ruta, true);
    return nodo && nodo->ActiveInHierarchy();
  }
  MundoDePrueba mundo;
};

TEST_P(BotinNivel18, ElBotinSoloSeOfreceConLaCajaAbierta) {
  const Caso& caso = GetParam();
  Jugar(caso.guion);
  ASSERT_EQ(mundo.Escena(), "Nivel18");
  EXPECT_EQ(Activo("/HUDNivel18/ComoTomarBotin"), caso.botinOfrecido);

  Jugar("key tap E\nframes 3\n");
  EXPECT_EQ(Activo("/Boveda/Botin"), !caso.botinOfrecido);
  EXPECT_EQ(Activo("/Boveda/Cuerda"), caso.botinOfrecido);
  EXPECT_EQ(Activo("/HUDNivel18/Misiones/Mision11EscapaDelBanco"), caso.botinOfrecido);
  EXPECT_TRUE(Activo("/Player"));
}

INSTANTIATE_TEST_SUITE_P(
    Nivel18, BotinNivel18,
    testing::Values(
        Caso{"CajaCerradaAlEmpezar", kReintento + kHastaLaCajaDesdeElVestibulo, false},
        Caso{"CajaInspeccionadaConLaBombaPorPoner",
             kPuntoDeControl + kHastaLaCajaDesdeElPuntoDeControl, false},
        Caso{"CajaPreparadaTrasLaExplosion", kTrasLaExplosion, false},
        Caso{"CajaTaladrandose", kTrasLaExplosion + kTaladrar + "wait 1\n", false},
        // the door opens while the hero stands at it: the loot is offered without stepping away
        Caso{"CajaAbierta", kTrasLaExplosion + kTaladrar + "wait 2.6\n", true}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
