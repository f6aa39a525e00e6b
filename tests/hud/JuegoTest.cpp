// The game's own content: every scene of the build list loads cleanly, the title leads into the
// first level, and the HUD's texts exist in every language and follow the selected one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/locale/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

std::vector<std::string> Errores(const engine::log::LogCapture& log) {
  std::vector<std::string> errors;
  // Searching backwards from position 0 can match only at the start of the line, so a line that
  // mentions an error further on is not counted.
  for (const std::string& line : log.Lines())
    // With no advert to fetch, the advert script logs its failed load: that is the advert
    // service's state, not a fault of the scene.
    if (line.rfind("error: ", 0) == 0 &&
        line.find("interstitial ad failed to load") == std::string::npos)
      errors.push_back(line);
  return errors;
}

TEST(ListaDeEscenas, EsElMenuYLosVeinteNiveles) {
  std::vector<std::string> esperada = {"Menu"};
  for (int i = 1; i <= 20; ++i) esperada.push_back("Nivel" + std::to_string(i));
  EXPECT_EQ(EscenasDelJuego(), esperada);
}

class CadaEscena : public testing::TestWithParam<std::string> {};

TEST_P(CadaEscena, CargaYCorreSinErrores) {
  // Opened before the world is built, so errors logged during engine setup and scene loading count
  // too.
  engine::log::LogCapture log;
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow(GetParam()));
  mundo.Segundos(1.0);
  // After a second of play the scene must still be the one loaded: none may send the player
  // elsewhere by itself.
  EXPECT_EQ(mundo.Escena(), GetParam());
  EXPECT_EQ(Errores(log), std::vector<std::string>{});
  EXPECT_NE(CanvasScript::canvasScript.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Juego, CadaEscena, testing::ValuesIn(EscenasDelJuego()));

TEST(Menu, LaPrimeraVezContinuarLlevaAlNivel1) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Menu"));
  mundo.Frames(5);
  // The menu's play button, as the player presses it.
  engine::SceneNode* jugar = mundo.Motor().FindNode("/MenuPrincipal/BotonJugar");
  ASSERT_NE(jugar, nullptr);
  // Runs the calls wired to the button directly, without going through pointer input.
  for (const auto& call : jugar->Get<engine::Button>()->onClick.Calls()) call.Invoke();
  // 72 frames, which leaves room for the fade to end before the scene is checked.
  mundo.Segundos(1.2);
  EXPECT_EQ(mundo.Escena(), "Nivel1");
}

TEST(Hud, TresPulsacionesDeCorrerDejanAlJugadorCorriendo) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel1"));
  mundo.Frames(2);
  CanvasScript& canvas = *CanvasScript::canvasScript;
  // An odd number of presses, so a toggle ends switched on: on, off, on.
  for (int i = 0; i < 3; ++i) canvas.Correr();
  EXPECT_TRUE(canvas.EstaCorriendo());
  // The image shown is for the opposite state: while the player runs, the walking one is visible.
  EXPECT_TRUE(canvas.CaminarImage->ActiveSelf());
  EXPECT_FALSE(canvas.CorrerImage->ActiveSelf());
}

TEST(Hud, QuitarYDevolverLosControles) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel1"));
  mundo.Frames(2);
  CanvasScript& canvas = *CanvasScript::canvasScript;
  // The panel is switched off as a node, while the two joystick parts are checked through their
  // own Enabled state, so both kinds of switch must go off and come back.
  canvas.DesactivarControles();
  EXPECT_FALSE(canvas.PanelControles->ActiveSelf());
  EXPECT_FALSE(canvas.BackgroundJosytick->Enabled());
  EXPECT_FALSE(canvas.HandleJosytick->Enabled());
  canvas.ActivarControles();
  EXPECT_TRUE(canvas.PanelControles->ActiveSelf());
  EXPECT_TRUE(canvas.BackgroundJosytick->Enabled());
  EXPECT_TRUE(canvas.HandleJosytick->Enabled());
}

// The pause key (the pad's Start stands for it) pauses a level and resumes it.
TEST(Hud, LaTeclaDePausaPausaYReanuda) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel1"));
  mundo.Frames(2);
  engine::InputSystem& entrada = mundo.Motor().System<engine::InputSystem>();
  // One full press: key down, a frame, key up, a frame. Frames only calls RunFrame, so the input
  // system's PrepareFrame is called by hand after each one, with the same 1/60 s step.
  auto pulsarP = [&] {
    entrada.State().OnKeyDown(engine::Key::P);
    mundo.Frames(1);
    entrada.PrepareFrame(1.0f / 60);
    entrada.State().OnKeyUp(engine::Key::P);
    mundo.Frames(1);
    entrada.PrepareFrame(1.0f / 60);
  };
  CanvasScript& canvas = *CanvasScript::canvasScript;
  pulsarP();
  EXPECT_TRUE(GameManager::gameManager->JuegoPausado);
  EXPECT_TRUE(canvas.PanelPausa->ActiveSelf());
  // Game time stands still but frames go on running, and the second press must still be read in
  // this state to resume.
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), 0.0f);
  pulsarP();
  EXPECT_FALSE(GameManager::gameManager->JuegoPausado);
  EXPECT_FALSE(canvas.PanelPausa->ActiveSelf());
  EXPECT_EQ(mundo.Motor().Time().TimeScale(), 1.0f);
}

// Every localised label of the title scene (menu and HUD) has its text in all seven languages,
// and selecting a language changes them all at once.
TEST(Hud, LasEtiquetasSiguenAlIdiomaElegido) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Menu"));
  mundo.Frames(2);
  auto& textos = *mundo.Motor().FindService<engine::LocalizedStrings>();
  // Collected once for all the languages, which works because the scene does not change during the
  // loop.
  auto etiquetas = mundo.Motor().FindAllComponents<engine::TextLabel>(true);
  int localizadas = 0;
  for (int idioma = 0; idioma < 7; ++idioma) {
    ASSERT_TRUE(textos.SelectLocale(idioma));
    // One frame is the most a label may take to follow the new language.
    mundo.Frames(1);
    for (engine::TextLabel* etiqueta : etiquetas) {
      // A label without a table has no localised text to compare.
      if (etiqueta->Table().empty()) continue;
      ++localizadas;
      EXPECT_EQ(etiqueta->Text(), textos.Get(etiqueta->Table(), etiqueta->Key()))
          << etiqueta->Node().Path();
    }
  }
  // The counter grows once per label and language, so passing 140 means more than 20 localised
  // labels. Without this check, a scene where none were found would pass.
  EXPECT_GT(localizadas, 7 * 20);
}

TEST(Hud, CadaEtiquetaTieneSuTextoEnLosSieteIdiomas) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Menu"));
  // Looks in the table file itself. The test above only shows that a label agrees with
  // LocalizedStrings, not that each language has a text of its own.
  std::ifstream archivo("content/strings/TablaMenu.csv");
  const std::string csv((std::istreambuf_iterator<char>(archivo)), {});
  const auto tabla = engine::StringTable::FromCsv(csv, "TablaMenu.csv");
  for (engine::TextLabel* etiqueta : mundo.Motor().FindAllComponents<engine::TextLabel>(true)) {
    if (etiqueta->Table().empty()) continue;
    EXPECT_EQ(etiqueta->Table(), "TablaMenu") << etiqueta->Node().Path();
    for (int idioma = 0; idioma < 7; ++idioma) {
      const std::string* texto = tabla.Find(etiqueta->Key(), idioma);
      // The pointer is tested first because a key without an entry may give null, which must not
      // be dereferenced.
      EXPECT_TRUE(texto && !texto->empty())
          << etiqueta->Node().Path() << " " << etiqueta->Key() << " in locale " << idioma;
    }
  }
}

}  // namespace

// The brightness setting stores the darkening overlay's alpha, but the player reads the slider
// as brightness: its right end is the brightest screen, its left end the darkest.
TEST(Hud, ElBrilloCreceHaciaLaDerechaDelSlider) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel1"));
  mundo.Frames(2);
  auto& ui = mundo.Motor().System<engine::UiSystem>();
  ASSERT_TRUE(ui.PressByPath("/HUD/BotonPausa"));
  mundo.Frames(1);
  ASSERT_TRUE(ui.PressByPath("/HUD/PanelPausa/BotonAjustes"));
  mundo.Frames(1);
  CanvasScript& canvas = *CanvasScript::canvasScript;
  const engine::Rect slider = ui.PixelRectOf(canvas.SliderBrillo->Node());
  auto tocar = [&](float x) {
    const engine::Vec2 punto{x, slider.y + slider.height / 2};
    ui.OnPointer({engine::PointerEvent::kMousePointerId, punto, engine::PointerPhase::Down});
    ui.OnPointer({engine::PointerEvent::kMousePointerId, punto, engine::PointerPhase::Up});
    mundo.Frames(1);
    return canvas.BrilloImage->color.a;
  };
  EXPECT_FLOAT_EQ(tocar(slider.x + slider.width), 0.0f);  // no darkening at all
  EXPECT_FLOAT_EQ(tocar(slider.x), 0.8f);                 // the darkest it goes
  const float centro = tocar(slider.x + slider.width / 2);
  EXPECT_FLOAT_EQ(centro, 0.4f);
  EXPECT_GT(centro, tocar(slider.x + slider.width * 0.75f));
}
