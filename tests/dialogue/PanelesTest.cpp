// How the narration panels differ from the bubbles' mechanism they share.
#include <cmath>
#include <functional>

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel1/TextoNivel1Script.h"
#include "Scripts/Niveles/Nivel3/TextoNivel3Script.h"
#include "Scripts/Niveles/Nivel4/TextoNivel4Script.h"
#include "tests/dialogue/DialogoFixture.h"

namespace {

class Panel : public DialogoFixture {};

TEST_F(Panel, MotherTypesAtItsOwnPauseAndClosesOnlyOnceTyped) {
  Textos("TablaNivel1", {{"K016", "Hola hijo"}});
  auto& panel = Crear<TextoNivel1Script>();
  panel.Node().SetActive(true);
  EXPECT_EQ(label_->Text(), "H");

  // A tap during typing must neither close the panel nor skip ahead.
  panel.Tocar();
  EXPECT_TRUE(panel.Node().ActiveSelf());

  // 9 units at 0.1 s: 54 frames
  EXPECT_EQ(FramesHasta([&] { return cerrar_->ActiveSelf(); }), 54);
  EXPECT_TRUE(panel.TextoLeido);
  // The same tap closes once the text is complete, and closing also clears the state, ready for
  // another opening.
  panel.Tocar();
  EXPECT_FALSE(panel.Node().ActiveSelf());
  EXPECT_FALSE(panel.TextoLeido);
  EXPECT_TRUE(panel.currentText.empty());
}

// Closing depends on the stage of the story as well as on the text being read. With these flags
// the tap after the last letter changes nothing, so the panel stays open and TextoLeido keeps its
// value.
TEST_F(Panel, MotherStaysOpenWhenNoClosingCaseApplies) {
  Textos("TablaNivel1", {{"K016", "a"}, {"K022", "b"}});
  auto* juego = engine_.CreateNode("GameManager").Add<GameManager>();
  GameManager::gameManager = juego;
  // eggs and exam delivered, the race not yet won: between stages, nothing follows the talk
  juego->Mision3GallinaEntregadaVisible = true;
  juego->Mision4EntregaHuevosMamaVisible = true;
  juego->Mision12ExamenDeHistoriaVisible = true;
  juego->Mision14MiniJuegoDeAutosPCVisible = true;

  auto& panel = Crear<TextoNivel1Script>();
  panel.Node().SetActive(true);
  EXPECT_EQ(panel.TextoDialogo, "b");  // the latest stage's page
  FramesHasta([&] { return panel.TextoLeido; });
  panel.Tocar();
  EXPECT_TRUE(panel.Node().ActiveSelf());
  EXPECT_TRUE(panel.TextoLeido);
}

TEST_F(Panel, ShopkeeperKeepsPageOneTextAndLeavesForNivel4WithoutClosing) {
  Textos("TablaNivel3", {{"D008", "uno"}, {"D009", "dos"}});
  engine_.Scenes().SetBuildList({"Nivel3", "Nivel4"});
  engine::SceneNode& vendedor = engine_.CreateNode("Vendedor");
  auto& panel = Crear<TextoNivel3Script>();
  panel.Vendedor = &vendedor;
  // Set before the node is activated, because typing starts with the activation and would
  // otherwise begin at the script's own pause.
  panel.letterPause = 0.025f;
  panel.Node().SetActive(true);
  EXPECT_EQ(vendedor.Name(), "VendedorListo");

  FramesHasta([&] { return panel.TextoLeido1; });
  panel.Tocar();
  // Page two writes to the label but not to currentText, which still holds the whole first page
  // while the label shows the first letter of "dos".
  EXPECT_EQ(panel.currentText, "uno");
  EXPECT_EQ(label_->Text(), "d");
  FramesHasta([&] { return panel.TextoLeido2; });

  panel.Tocar();
  // The test stops at the pending load. No frame follows that would carry it out, so Nivel4 needs
  // no scene file here.
  EXPECT_TRUE(engine_.Scenes().LoadPending());
  EXPECT_TRUE(panel.Node().ActiveSelf());
  EXPECT_TRUE(panel.TextoLeido2);  // no reset: the panel serves once per visit
}

TEST_F(Panel, SortingGameMessageStartsAfterItsBeginAndReloadsOnceTyped) {
  Textos("TablaNivel4", {{"E013", "otra vez"}});
  engine_.Scenes().SetBuildList({"Nivel3", "Nivel4"});
  // Makes Nivel4 the active scene at index 1, its place in the build list, so the reload at the
  // end can be recognised by that index.
  ASSERT_TRUE(engine_.LoadSceneFileNow("tests/data/dialogue/Vacia.scene.json", "Nivel4", 1));
  auto& panel = Crear<TextoNivel4Script>();
  panel.Node().SetActive(true);
  EXPECT_TRUE(label_->Text().empty());  // nothing until it begins

  // begins at the next frame, types 0.1 s later
  int inicio = FramesHasta([&] { return !label_->Text().empty(); });
  // One frame to begin and 6 for the 0.1 s give 7.
  EXPECT_EQ(inicio, 7);
  EXPECT_EQ(panel.FullText, "otra vez");
  // A tap while the message is still being typed must not ask for the reload.
  panel.Pulsar();
  EXPECT_FALSE(engine_.Scenes().LoadPending());

  EXPECT_EQ(FramesHasta([&] { return panel.TextoLeido; }), 12);  // 8 units at 0.025 s
  EXPECT_TRUE(cerrar_->ActiveSelf());
  panel.Pulsar();
  EXPECT_FALSE(panel.Node().ActiveSelf());
  EXPECT_TRUE(engine_.Scenes().LoadPending());
  // The load is pending until a frame runs; after it the active scene is index 1, Nivel4 again.
  engine_.RunFrame(1.0 / 60);
  EXPECT_EQ(engine_.Scenes().ActiveIndex(), 1);
}

// The one-page panels answer the keyboard's Space and Enter and the pad's south button as they
// answer their control: nothing while the page types, closing once it is typed.
TEST_F(Panel, OnePagePanelsCloseWithTheKeyboardAndThePadOnceTyped) {
  struct Pulsacion {
    const char* nombre;
    std::function<void(engine::InputState&, bool abajo)> pulsar;
  } pulsaciones[] = {
      {"Space",
       [](auto& e, bool d) {
         d ? e.OnKeyDown(engine::Key::Space) : e.OnKeyUp(engine::Key::Space);
       }},
      {"Enter",
       [](auto& e, bool d) {
         d ? e.OnKeyDown(engine::Key::Enter) : e.OnKeyUp(engine::Key::Enter);
       }},
      {"pad south",
       [](auto& e, bool d) {
         d ? e.OnGamepadButtonDown(engine::GamepadButton::South)
           : e.OnGamepadButtonUp(engine::GamepadButton::South);
       }},
  };
  Textos("TablaNivel1", {{"K016", "Hola"}});
  Textos("TablaNivel4", {{"E013", "otra vez"}});
  engine_.Scenes().SetBuildList({"Nivel3", "Nivel4"});
  ASSERT_TRUE(engine_.LoadSceneFileNow("tests/data/dialogue/Vacia.scene.json", "Nivel4", 1));
  for (const Pulsacion& p : pulsaciones) {
    SCOPED_TRACE(p.nombre);
    auto pulsa = [&] {
      input_->PrepareFrame(1.0f / 60);
      p.pulsar(input_->State(), true);
      engine_.RunFrame(1.0 / 60);
      input_->PrepareFrame(1.0f / 60);
      p.pulsar(input_->State(), false);
    };
    auto& madre = Crear<TextoNivel1Script>();
    madre.Node().SetActive(true);
    pulsa();
    EXPECT_TRUE(madre.Node().ActiveSelf()) << "closed while typing";
    ASSERT_GE(FramesHasta([&] { return madre.TextoLeido; }), 0);
    pulsa();
    EXPECT_FALSE(madre.Node().ActiveSelf());

    // The sorting game's message closes (and asks for the next run).
    auto& mensaje = Crear<TextoNivel4Script>();
    mensaje.Node().SetActive(true);
    ASSERT_GE(FramesHasta([&] { return mensaje.TextoLeido; }), 0);
    pulsa();
    EXPECT_FALSE(mensaje.Node().ActiveSelf());
  }
}

}  // namespace
