// The shooting goals of the play scripts on the shooting ground (tests/data/firstperson/scenes/
// Tiroteo.scene.json) with the game's own pistol: a fight brings every target of a group down,
// reloading when the counter shows the magazine empty and walking round the wall that hides one;
// guarding a marker takes the target nearest to it first; a shot goal ends with its own target,
// and takes one half behind a corner by its visible side;
// and an empty gun or a missing group ends the goal with a clear error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "AssetsExternos/FirstPerson/WeaponRanged.h"
#include "app/EngineModules.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "tests/firstperson/BlancoPrueba.h"

namespace {

constexpr const char* kContent = "tests/data/firstperson";

class Tiroteo : public ::testing::Test {
 protected:
  Tiroteo() : engine_(engine::EngineOptions{kContent}) {
    engine::ClassRegistry::Global().ResetStatics();
    const char* dataDir = std::getenv("GAME_DATA_DIR");
    app::InstallEngineModules(engine_, dataDir ? dataDir : "build/test-data/firstperson_tests");
    engine_.System<engine::UiSystem>().SetScreenSize({1280.0f, 720.0f});
    if (!engine_.LoadSceneFileNow(std::string(kContent) + "/scenes/Tiroteo.scene.json", "Tiroteo"))
      throw std::runtime_error("the shooting ground did not load");
  }

  // The error of the line that failed, or "".
  std::string Play(const std::string& text) {
    try {
      app::PlayScriptRunner runner(engine_, app::PlayScript::Parse("wait 0.5\n" + text, "tiro"));
      while (runner.BeforeFrame()) engine_.RunFrame(app::PlayScript::kFrameSeconds);
    } catch (const app::PlayScriptError& error) {
      return error.what();
    }
    return "";
  }

  BlancoPrueba& Blanco(const std::string& name) {
    return *engine_.FindNode("/Blancos/" + name, true)->Get<BlancoPrueba>();
  }

  WeaponRanged& Pistola() {
    return *engine_.FindNode("/Jugador/Camara/Armas/Pistola", true)->Get<WeaponRanged>();
  }

  std::string Municion() {
    return engine_.FindNode("/Jugador/HUDArma/Municion/Texto", true)
        ->Get<engine::TextLabel>()
        ->Text();
  }

  engine::Engine engine_;
};

TEST_F(Tiroteo, LaPeleaDerribaAlGrupoRecargandoYRodeandoElMuro) {
  const engine::Vec3 salida = engine_.FindNode("/Jugador")->Position();
  EXPECT_EQ(Play("fight /Blancos"), "");
  for (const char* nombre : {"Cerca", "Lejos", "Escondido"}) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(Blanco(nombre).golpes, Blanco(nombre).aguante);
    EXPECT_GT(Blanco(nombre).orden, 0);
  }
  // Thirteen hits take more than the first magazine of ten: one reload at least, none wasted
  // while the counter still showed bullets.
  EXPECT_LT(Pistola().maxAmmo, 90);
  EXPECT_EQ(Pistola().maxAmmo % 10, 0) << Municion();
  // The hidden one last, once the hero had walked out from behind the wall.
  EXPECT_EQ(Blanco("Escondido").orden, 3);
  const engine::Vec3 llegada = engine_.FindNode("/Jugador")->Position();
  EXPECT_GT(std::hypot(llegada.x - salida.x, llegada.z - salida.z), 1.0f);
}

TEST_F(Tiroteo, QuienGuardaDerribaPrimeroAlMasCercanoDeLoGuardado) {
  // Without a guard the nearest to the hero falls first; guarding the marker by Lejos, Lejos.
  struct Caso {
    const char* guion;
    const char* primero;
  };
  for (const Caso caso :
       {Caso{"fight /Blancos", "Cerca"}, Caso{"fight /Blancos guarding /Guardia", "Lejos"}}) {
    SCOPED_TRACE(caso.guion);
    ASSERT_TRUE(
        engine_.LoadSceneFileNow(std::string(kContent) + "/scenes/Tiroteo.scene.json", "Tiroteo"));
    BlancoPrueba::caidos = 0;
    EXPECT_EQ(Play(caso.guion), "");
    EXPECT_EQ(Blanco(caso.primero).orden, 1);
  }
}

TEST_F(Tiroteo, ElDisparoTerminaConSuBlancoYLosDemasSiguenEnPie) {
  EXPECT_EQ(Play("shoot /Blancos/Lejos"), "");
  EXPECT_EQ(Blanco("Lejos").golpes, Blanco("Lejos").aguante);
  EXPECT_EQ(Blanco("Cerca").golpes, 0);
  EXPECT_EQ(Blanco("Escondido").golpes, 0);
}

TEST_F(Tiroteo, UnBlancoMedioTapadoSeDisparaPorSuLadoVisibleSinMoverse) {
  const engine::Vec3 salida = engine_.FindNode("/Jugador")->Position();
  EXPECT_EQ(Play("shoot /Asomados/Asomado"), "");
  EXPECT_EQ(engine_.FindNode("/Asomados/Asomado")->Get<BlancoPrueba>()->orden, 1);
  const engine::Vec3 llegada = engine_.FindNode("/Jugador")->Position();
  EXPECT_LT(std::hypot(llegada.x - salida.x, llegada.z - salida.z), 0.1f);
}

TEST_F(Tiroteo, SinBalasOSinGrupoElObjetivoFallaDiciendoPorQue) {
  struct Caso {
    const char* guion;
    int balas;  // in the magazine; the reserve is empty when fewer than ten
    const char* error;
  };
  for (const Caso caso :
       {Caso{"shoot /Blancos/Cerca", 2, "tiro:2: Tiroteo: shoot /Blancos/Cerca: out of ammunition"},
        Caso{"fight /Blancos /Nada", 10, "tiro:2: Tiroteo: fight /Blancos /Nada: no node '/Nada'"},
        Caso{"fight /Blancos guarding /Nadie", 10,
             "tiro:2: Tiroteo: fight /Blancos guarding /Nadie: no node '/Nadie' in the scene "
             "to guard"}}) {
    SCOPED_TRACE(caso.guion);
    ASSERT_TRUE(
        engine_.LoadSceneFileNow(std::string(kContent) + "/scenes/Tiroteo.scene.json", "Tiroteo"));
    engine_.RunFrame(app::PlayScript::kFrameSeconds);
    if (caso.balas < 10) {
      Pistola().currentBullets = caso.balas;
      Pistola().maxAmmo = 0;
      Pistola().UpdateAmmoText();
    }
    const std::string error = Play(caso.guion);
    EXPECT_NE(error.find(caso.error), std::string::npos) << error;
    // What was in the magazine went into the target before the gun ran dry.
    if (caso.balas < 10) EXPECT_EQ(Blanco("Cerca").golpes, caso.balas);
  }
}

}  // namespace
