// The car race of the hero's computer: each play script of tests/data/nivel10 (won, lost and
// retried, restarted during the race) run from start to end, the time each start of the scene
// puts on the clock, and the Spanish title animation.
#include <gtest/gtest.h>

#include "Scripts/Niveles/Nivel10/Nivel10Manager.h"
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

}  // namespace
