// A language chosen in the pause menu in the middle of the rat hunt: the player flies the drone,
// drops rats into the box, opens the pause menu, picks French in the settings' dropdown with the
// mouse, and sees every text of the screen in French at once, the rat count included, and the
// count of the next rat dropped in French too.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr int kFrances = 2;
constexpr const char* kLineaDeRatas = "/HUDNivel19/Misiones/Mision2BuscaRatas";

// The saved game continues in Nivel19: the spy speaks, the hero walks (facing north) to the
// children, who lend him the drone.
constexpr const char* kHastaElDron = R"(
static CargarYGuardar.primeraVez false
static CargarYGuardarMisionesSecundarias.primeraVez false
static GameManager.UltimoNivelVisitado Nivel19
load Menu
wait 1
press BotonJugar
wait 3
wait 3
wait 5
key tap Space
wait 5
key tap Space
frames 2
key down W
wait 6.3
key up W
key down D
wait 0.85
key up D
frames 2
key tap E
frames 2
wait 5
key tap Space
wait 5
key tap Space
frames 2
)";

// The drone turns towards the nearest running rat, picks it up, flies to the box and drops it.
constexpr const char* kPrimeraRata = R"(
key down A
frames 6
key down W
frames 30
key tap E
frames 3
key up A
key up W
key down D
frames 78
key down W
frames 30
key up D
frames 96
key tap E
frames 3
key up W
)";

constexpr const char* kSegundaRata = R"(
key down A
frames 60
key down W
frames 30
key tap E
frames 3
key up W
frames 78
key down W
frames 24
key tap E
frames 3
key up W
key up A
)";

struct Caso {
  const char* nombre;
  std::string antes;    // played before the language change
  std::string despues;  // played after it
  const char* linea;    // the rat line at the end
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class IdiomaNivel19 : public testing::TestWithParam<Caso> {
 protected:
  void Jugar(const std::string& texto) {
    app::PlayScriptRunner guion(mundo.Motor(), app::PlayScript::Parse(texto, "idioma.play"));
    while (guion.BeforeFrame()) mundo.Frames(1);
    ASSERT_TRUE(guion.Finished()) << texto;
  }

  // After `antes`: pause, the settings, the language dropdown, and a click on the row of the
  // language. The pause is in the same script as what comes before, so that the input events it
  // left due (a key released at its end) reach the game.
  void ElegirIdiomaEnLaPausa(const std::string& antes, int idioma) {
    Jugar(antes + R"(
press /HUD/BotonPausa
frames 2
press /HUD/PanelPausa/BotonAjustes
frames 2
press /HUD/PanelAjustes/Ventana/IdiomaDropdown
frames 2
)");
    engine::SceneNode* nodo = mundo.Motor().FindNode("/HUD/PanelAjustes/Ventana/IdiomaDropdown");
    ASSERT_NE(nodo, nullptr);
    ASSERT_TRUE(nodo->Get<engine::Dropdown>()->IsExpanded());
    const engine::Rect fila = nodo->Get<engine::Dropdown>()->OptionPixelRect(idioma);
    Jugar("mouse at " + std::to_string(fila.x + fila.width / 2) + " " +
          std::to_string(fila.y + fila.height / 2) + "\nmouse click Left\nframes 3\n");
  }

  void Reanudar() {
    Jugar(R"(
press /HUD/PanelAjustes/Ventana/BotonCerrar
frames 2
press /HUD/PanelPausa/BotonReanudar
frames 2
)");
  }

  // Every localized label shown on screen starts with its entry in the selected language.
  void TodoElTextoEnElIdiomaElegido() {
    const auto& textos = *mundo.Motor().FindService<engine::LocalizedStrings>();
    int vistas = 0;
    for (engine::TextLabel* etiqueta : mundo.Motor().FindAllComponents<engine::TextLabel>(true)) {
      if (etiqueta->Table().empty() || !etiqueta->Node().ActiveInHierarchy()) continue;
      ++vistas;
      EXPECT_EQ(etiqueta->Text().rfind(textos.Get(etiqueta->Table(), etiqueta->Key()), 0), 0u)
          << etiqueta->Node().Path() << ": " << etiqueta->Text();
    }
    EXPECT_GE(vistas, 5);  // the round buttons show icons, not captions
  }

  std::string Linea() {
    return mundo.Motor().FindNode(kLineaDeRatas)->Get<engine::TextLabel>()->Text();
  }

  MundoDePrueba mundo;
};

TEST_P(IdiomaNivel19, CadaTextoSigueAlIdiomaElegidoEnLaPausa) {
  const Caso& caso = GetParam();
  ElegirIdiomaEnLaPausa(kHastaElDron + caso.antes, kFrances);
  ASSERT_EQ(mundo.Escena(), "Nivel19");
  ASSERT_TRUE(mundo.Motor().FindNode("/Dron")->ActiveInHierarchy());
  EXPECT_EQ(mundo.Motor().FindService<engine::LocalizedStrings>()->SelectedLocaleIndex(), kFrances);
  TodoElTextoEnElIdiomaElegido();  // while the pause menu is still open
  Reanudar();
  Jugar(caso.despues);
  TodoElTextoEnElIdiomaElegido();
  EXPECT_EQ(Linea(), caso.linea);
}

INSTANTIATE_TEST_SUITE_P(Nivel19, IdiomaNivel19,
                         testing::Values(Caso{"AntesDeLaPrimeraRata", "", "", "Attrape les rats"},
                                         Caso{"ConUnaRataEnLaCaja", kPrimeraRata, "",
                                              "Attrape les rats 1/5"},
                                         Caso{"LaRataSiguienteCuentaEnElIdiomaNuevo", kPrimeraRata,
                                              kSegundaRata, "Attrape les rats 2/5"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
