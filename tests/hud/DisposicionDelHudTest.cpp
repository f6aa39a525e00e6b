// The HUD of every scene as a player meets it on arrival, in every language and screen shape:
// texts fit, controls can be pressed, lists stay on the screen, the on-screen controls step aside
// when they cannot be used (see RevisionDelHud.h).
#include <gtest/gtest.h>

#include "engine/core/JsonFile.h"
#include "engine/locale/LocalizedStrings.h"
#include "tests/hud/MundoDePrueba.h"
#include "tests/hud/RevisionDelHud.h"

namespace {

std::vector<std::string> ListaDeEscenas() {
  std::vector<std::string> names;
  const nlohmann::json proyecto = engine::JsonFile::Read("content/project.json");
  for (const auto& name : proyecto["buildList"]) names.push_back(name.get<std::string>());
  return names;
}

class DisposicionAlLlegar : public testing::TestWithParam<std::string> {};

TEST_P(DisposicionAlLlegar, CabeYSePuedeUsarEnCadaIdiomaYPantalla) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow(GetParam()));
  mundo.Segundos(3.0);
  auto& textos = *mundo.Motor().FindService<engine::LocalizedStrings>();
  const RevisionDelHud revision(mundo.Motor());
  std::vector<std::string> faltas;
  for (int idioma = 0; idioma < static_cast<int>(textos.Locales().size()); ++idioma) {
    ASSERT_TRUE(textos.SelectLocale(idioma));
    mundo.Frames(1);
    for (const std::string& falta : revision.EnCadaForma())
      faltas.push_back(textos.Locales()[idioma].code + ", " + falta);
  }
  std::string informe;
  for (const std::string& falta : faltas) informe += GetParam() + " on arrival, " + falta + "\n";
  EXPECT_TRUE(faltas.empty()) << informe;
}

INSTANTIATE_TEST_SUITE_P(Juego, DisposicionAlLlegar, testing::ValuesIn(ListaDeEscenas()));

}  // namespace
