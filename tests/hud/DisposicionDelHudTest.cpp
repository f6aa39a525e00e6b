// The HUD of every scene as a player meets it on arrival, and with the pause menu and its
// settings window opened there, in every language and screen shape: texts fit, controls can be
// pressed, lists stay on the screen, the on-screen controls step aside when they cannot be used
// (see RevisionDelHud.h).
#include <gtest/gtest.h>

#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/hud/MundoDePrueba.h"
#include "tests/hud/RevisionDelHud.h"

namespace {

// Reviews the HUD as it stands in every language, noting the faults under the state's name.
void RevisarEnCadaIdioma(MundoDePrueba& mundo, const std::string& estado,
                         InformeDeFaltas& informe) {
  auto& textos = *mundo.Motor().FindService<engine::LocalizedStrings>();
  const RevisionDelHud revision(mundo.Motor());
  for (int idioma = 0; idioma < static_cast<int>(textos.Locales().size()); ++idioma) {
    EXPECT_TRUE(textos.SelectLocale(idioma));
    mundo.Frames(1);
    informe.Anotar(mundo.Escena() + " " + estado + ", " + textos.Locales()[idioma].code,
                   revision.EnCadaForma());
  }
}

bool HayBotonDePausa(MundoDePrueba& mundo) {
  for (const engine::UiDrawItem& item : mundo.Motor().System<engine::UiSystem>().DrawList())
    if (item.image && item.image->Node().Path() == "/HUD/BotonPausa") return true;
  return false;
}

class DisposicionAlLlegar : public testing::TestWithParam<std::string> {};

TEST_P(DisposicionAlLlegar, CabeYSePuedeUsarEnCadaIdiomaYPantalla) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow(GetParam()));
  mundo.Segundos(3.0);
  InformeDeFaltas informe;
  RevisarEnCadaIdioma(mundo, "on arrival", informe);
  EXPECT_TRUE(informe.Vacio()) << informe.Texto();
}

// The pause menu opened by its button, then the settings window from it.
TEST_P(DisposicionAlLlegar, ElMenuDePausaYLosAjustesCabenYTapanLoDeDebajo) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow(GetParam()));
  mundo.Segundos(3.0);
  if (!HayBotonDePausa(mundo)) GTEST_SKIP() << GetParam() << " shows no pause button on arrival";
  auto& ui = mundo.Motor().System<engine::UiSystem>();
  ASSERT_TRUE(ui.PressByPath("/HUD/BotonPausa"));
  mundo.Frames(2);
  InformeDeFaltas informe;
  RevisarEnCadaIdioma(mundo, "paused", informe);
  ASSERT_TRUE(ui.PressByPath("/HUD/PanelPausa/BotonAjustes"));
  mundo.Frames(2);
  RevisarEnCadaIdioma(mundo, "in the settings", informe);
  EXPECT_TRUE(informe.Vacio()) << informe.Texto();
}

INSTANTIATE_TEST_SUITE_P(Juego, DisposicionAlLlegar, testing::ValuesIn(EscenasDelJuego()));

}  // namespace
