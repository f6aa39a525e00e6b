// The car race of the hero's computer: each play script of tests/data/nivel10 (won, lost and
// retried, restarted during the race) run from start to end, the time each start of the scene
// puts on the clock, the Spanish title animation, and a drive that cannot get through.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Scripts/Niveles/Nivel10/Nivel10Manager.h"
#include "app/PlayScript.h"
#include "app/PlayScriptError.h"
#include "app/PlayScriptRunner.h"
#include "engine/anim/AnimationController.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/TextLabel.h"
#include "tests/hud/GuionesDeVisita.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

class VisitaNivel10 : public testing::TestWithParam<std::string> {};

TEST_P(VisitaNivel10, SeJuegaHastaElFinal) {
  JugarGuion("tests/data/nivel10/" + GetParam() + ".play");
}

INSTANTIATE_TEST_SUITE_P(Nivel10, VisitaNivel10, testing::ValuesIn(GuionesDe("tests/data/nivel10")),
                         [](const auto& info) { return info.param; });

TEST(CarreraNivel10, CadaInicioDaMasTiempoHastaUnTope) {
  MundoDePrueba mundo;
  for (const char* esperado : {"76", "83", "90", "120", "120"}) {
    ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel10"));
    mundo.Frames(2);
    ASSERT_TRUE(Nivel10Manager::nivel10Manager);
    EXPECT_EQ(Nivel10Manager::nivel10Manager->TiempoText->Text(), esperado);
  }
}

TEST(CarreraNivel10, LaIntroEnEspanolUsaSuControlador) {
  struct Caso {
    int idioma;
    bool espanol;
  };
  for (const Caso caso : {Caso{0, false}, Caso{1, true}, Caso{2, false}}) {
    SCOPED_TRACE(caso.idioma);
    MundoDePrueba mundo;
    auto* preferencias = mundo.Motor().FindService<engine::PreferenceStore>();
    ASSERT_NE(preferencias, nullptr);
    preferencias->SetInt("LocaleKey", caso.idioma);
    ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel10"));
    mundo.Segundos(0.3);
    Nivel10Manager* carrera = Nivel10Manager::nivel10Manager.Get();
    ASSERT_NE(carrera, nullptr);
    EXPECT_EQ(carrera->AnimatorIntro->Controller() == carrera->ControladorIntroEsp, caso.espanol);
  }
}

// The error of the line that failed, or "".
std::string Jugar(MundoDePrueba& mundo, const std::string& guion) {
  try {
    app::PlayScriptRunner runner(mundo.Motor(), app::PlayScript::Parse(guion, "carrera.play"));
    while (runner.BeforeFrame()) mundo.Motor().RunFrame(app::PlayScript::kFrameSeconds);
  } catch (const app::PlayScriptError& error) {
    return error.what();
  }
  return "";
}

// A wall across the road just ahead of the start: the drive backs out and tries again until its
// time runs out, then names the scene, the goal, where the car stuck and the arrow it wanted.
TEST(CarreraNivel10, UnaConduccionSinSalidaDiceDondeSeAtasco) {
  MundoDePrueba mundo;
  const std::string error = Jugar(mundo, R"(static Nivel10Manager.CinematicaInicialVista true
load Nivel10
frames 2
set /Pista/Vallas/LimiteN position 0 1.5 8
press /HUDNivel10/PanelInstrucciones/BotonEmpezar
wait 4.1
drive /AutoPlayer through /Pista/Flechas until /HUDNivel10/PanelObjetivoCompleto)");
  const std::string esperado =
      "carrera.play:7: Nivel10: drive /AutoPlayer through /Pista/Flechas until "
      "/HUDNivel10/PanelObjetivoCompleto: not reached after 150 s; the car got stuck at (";
  EXPECT_EQ(error.rfind(esperado, 0), 0u) << error;
  EXPECT_NE(error.find(" m from /Pista/Flechas/FlechaTarget1"), std::string::npos) << error;
}

// The lap is driven by goals, not by recorded steering: with every tyre stack a metre and a half
// away from where the track has it, the same line still wins the race.
TEST(CarreraNivel10, LaVueltaSigueALosNeumaticosMovidos) {
  std::ifstream archivo("content/scenes/Nivel10.scene.json");
  std::stringstream texto;
  texto << archivo.rdbuf();
  nlohmann::json escena = nlohmann::json::parse(texto.str(), nullptr, true, true);
  int movidas = 0;
  for (auto& nodo : escena["nodes"]) {
    if (nodo.value("name", "") != "Pista") continue;
    for (auto& grupo : nodo["children"]) {
      if (grupo.value("name", "") != "Obstaculos") continue;
      for (auto& pila : grupo["children"]) {
        pila["position"][0] = pila["position"][0].get<float>() + 1.5f;
        pila["position"][2] = pila["position"][2].get<float>() - 1.5f;
        ++movidas;
      }
    }
  }
  ASSERT_EQ(movidas, 6);
  ContenidoDePrueba contenido;
  contenido.Escena("Nivel10", escena.dump(1));
  contenido.ListaDeEscenas({"Nivel10"});
  MundoDePrueba mundo(contenido.Raiz());
  EXPECT_EQ(Jugar(mundo, R"(static Nivel10Manager.CinematicaInicialVista true
load Nivel10
frames 2
press /HUDNivel10/PanelInstrucciones/BotonEmpezar
wait 4.1
drive /AutoPlayer through /Pista/Flechas until /HUDNivel10/PanelObjetivoCompleto)"),
            "");
}

TEST(CarreraNivel10, UnaConduccionMalEscritaDiceComoSeEscribe) {
  for (const char* linea : {"drive /AutoPlayer /Pista/Flechas", "drive /AutoPlayer through",
                            "drive /AutoPlayer through /Pista/Flechas until"}) {
    SCOPED_TRACE(linea);
    try {
      app::PlayScript::Parse(linea, "carrera.play");
      ADD_FAILURE() << "parsed";
    } catch (const app::PlayScriptError& error) {
      EXPECT_NE(std::string(error.what())
                    .find("carrera.play:1: usage: drive CAR through CHECKPOINTS [until PROMPT]"),
                std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
