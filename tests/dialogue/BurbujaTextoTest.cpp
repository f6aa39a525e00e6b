// The two-page typing mechanism, driven through two real bubbles: the soldiers of Nivel1 (advanced
// by the HUD control, Tocar) and the military chief of Nivel12 (built for the Space key); both also
// turn with Space, Enter and the pad's south button.
#include <cmath>
#include <functional>
#include <string>

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel1/BurbujaTextoSoldadosNivel1.h"
#include "Scripts/Niveles/Nivel12/Burbujas/BurbujaTextoJefeMilitarNivel12.h"
#include "Scripts/Niveles/Nivel6/Burbujas/BurbujaTextoWeyDurmiendoScript.h"
#include "tests/dialogue/DialogoFixture.h"

namespace {

struct PaginaCase {
  const char* nombre;
  const char* texto;
  int unidades;  // UTF-16 units
};

class PaginaTipeada : public DialogoFixture, public ::testing::WithParamInterface<PaginaCase> {};

// At 0.025 s per unit and 60 frames a second, the arrow of a page of n units appears in frame
// ceil(1.5 n) after the opening; the first unit shows in the opening itself.
TEST_P(PaginaTipeada, ArrowAppearsOneLetterPausePerUnitAfterOpening) {
  const PaginaCase& caso = GetParam();
  Textos("TablaNivel12", {{"N010", caso.texto}, {"N011", "fin"}});
  auto& burbuja = Crear<BurbujaTextoJefeMilitarNivel12>();

  burbuja.Node().SetActive(true);
  EXPECT_FALSE(label_->Text().empty());

  int frame = FramesHasta([&] { return continuar_->ActiveSelf(); });
  EXPECT_EQ(frame, static_cast<int>(std::ceil(1.5 * caso.unidades)));
  EXPECT_TRUE(burbuja.TextoLeido1);
  EXPECT_EQ(burbuja.currentText, caso.texto);
  EXPECT_EQ(label_->Text(), caso.texto);
}

INSTANTIATE_TEST_SUITE_P(Paginas, PaginaTipeada,
                         ::testing::Values(PaginaCase{"UnaLetra", "a", 1},
                                           PaginaCase{"Latina", "Hola, soldado", 13},
                                           PaginaCase{"Rusa", "Привет, солдат", 14},
                                           PaginaCase{"Turca", "Günaydın şoför", 14},
                                           // a character beyond the BMP costs two units
                                           PaginaCase{"Emoji", "ok \xF0\x9F\x98\x80", 5}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Burbuja : public DialogoFixture {};

TEST_F(Burbuja, LabelGrowsOneUnitPerStepAndHoldsBackHalfASurrogatePair) {
  Textos("TablaNivel12", {{"N010", "П\xF0\x9F\x98\x80"}, {"N011", ""}});
  auto& burbuja = Crear<BurbujaTextoJefeMilitarNivel12>();
  burbuja.Node().SetActive(true);
  EXPECT_EQ(label_->Text(), "П");
  Frame();
  Frame();  // the second unit, the high surrogate alone, is held back
  EXPECT_EQ(label_->Text(), "П");
  Frame();
  Frame();
  EXPECT_FALSE(burbuja.TextoLeido1);
  EXPECT_EQ(label_->Text(), "П\xF0\x9F\x98\x80");
}

TEST_F(Burbuja, AdvancesWhileTypingDoNothingAndPageTwoTypesOnce) {
  Textos("TablaNivel1", {{"K024", "primera"}, {"K025", "segunda"}});
  auto& burbuja = Crear<BurbujaTextoSoldadosNivel1>();
  burbuja.Node().SetActive(true);

  burbuja.Tocar();  // page 1 cannot be skipped
  EXPECT_FALSE(burbuja.TextoLeido1);
  EXPECT_EQ(label_->Text(), "p");

  FramesHasta([&] { return burbuja.TextoLeido1; });
  burbuja.Tocar();
  EXPECT_TRUE(burbuja.Leyendo);
  EXPECT_FALSE(continuar_->ActiveSelf());
  EXPECT_EQ(label_->Text(), "s");
  EXPECT_TRUE(burbuja.currentText.empty());

  Frame();
  burbuja.Tocar();  // stops at the guard: no second typing of page 2
  burbuja.Tocar();
  int flechasVistas = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    if (cerrar_->ActiveSelf()) ++flechasVistas;
  }
  EXPECT_EQ(burbuja.currentText2, "segunda");
  EXPECT_EQ(label_->Text(), "segunda");
  EXPECT_TRUE(burbuja.TextoLeido2);
  EXPECT_FALSE(burbuja.Leyendo);
  EXPECT_GT(flechasVistas, 0);
  EXPECT_TRUE(burbuja.Node().ActiveSelf());

  burbuja.Tocar();
  EXPECT_FALSE(burbuja.Node().ActiveSelf());
  EXPECT_FALSE(burbuja.TextoLeido1);
  EXPECT_FALSE(burbuja.TextoLeido2);
  EXPECT_FALSE(cerrar_->ActiveSelf());
  EXPECT_EQ(label_->Text(), "segunda");  // kept until the next typing replaces it
}

// A table cell cannot be empty (the lookup falls back to the key), but a first opening whose
// dialogue conditions all fail has empty pages.
TEST_F(Burbuja, EmptyPagesOpenWithTheArrowAndCloseWithTheAdvanceThatStartsPageTwo) {
  Textos("TablaNivel6", {{"F028", "despierta"}, {"F029", "gracias"}});
  GameManager::gameManager = engine_.CreateNode("GameManager").Add<GameManager>();
  GameManager::gameManager->Mision10BuscaAlAlumnoVisible = true;
  auto& burbuja = Crear<BurbujaTextoWeyDurmiendoScript>();
  burbuja.Node().SetActive(true);
  EXPECT_TRUE(burbuja.TextoLeido1);
  EXPECT_TRUE(continuar_->ActiveSelf());

  burbuja.Tocar();
  EXPECT_FALSE(burbuja.Node().ActiveSelf());
  EXPECT_FALSE(burbuja.Leyendo);
  EXPECT_TRUE(burbuja.fullText.empty());
}

TEST_F(Burbuja, ReopeningStartsAgainAtTheFirstCharacter) {
  Textos("TablaNivel1", {{"K024", "uno"}, {"K025", "dos"}});
  auto& burbuja = Crear<BurbujaTextoSoldadosNivel1>();
  for (int apertura = 0; apertura < 2; ++apertura) {
    burbuja.Node().SetActive(true);
    EXPECT_EQ(label_->Text(), "u") << "opening " << apertura;
    EXPECT_EQ(burbuja.currentText, "u");
    EXPECT_FALSE(continuar_->ActiveSelf());
    FramesHasta([&] { return burbuja.TextoLeido1; });
    burbuja.Tocar();
    FramesHasta([&] { return burbuja.TextoLeido2; });
    burbuja.Tocar();
    ASSERT_FALSE(burbuja.Node().ActiveSelf());
  }
}

TEST_F(Burbuja, DeactivatingTheNodeEndsTheTyping) {
  Textos("TablaNivel1", {{"K024", "largo texto"}, {"K025", "x"}});
  auto& burbuja = Crear<BurbujaTextoSoldadosNivel1>();
  burbuja.Node().SetActive(true);
  Frame();
  burbuja.Node().SetActive(false);
  const std::string escrito = burbuja.currentText;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(burbuja.currentText, escrito);
  EXPECT_FALSE(burbuja.TextoLeido1);
}

// The keys and pad button that turn a page as a tap does, each pressed for one frame.
struct Tecla {
  const char* nombre;
  std::function<void(engine::InputState&)> bajar, subir;
};
const Tecla kTeclasQueAvanzan[] = {
    {"Space", [](auto& e) { e.OnKeyDown(engine::Key::Space); },
     [](auto& e) { e.OnKeyUp(engine::Key::Space); }},
    {"Enter", [](auto& e) { e.OnKeyDown(engine::Key::Enter); },
     [](auto& e) { e.OnKeyUp(engine::Key::Enter); }},
    {"pad south", [](auto& e) { e.OnGamepadButtonDown(engine::GamepadButton::South); },
     [](auto& e) { e.OnGamepadButtonUp(engine::GamepadButton::South); }},
};

class Teclado : public DialogoFixture, public ::testing::WithParamInterface<Tecla> {
 protected:
  void Pulsa(const Tecla& tecla) {
    input_->PrepareFrame(1.0f / 60);
    tecla.bajar(input_->State());
    engine_.RunFrame(1.0 / 60);
    input_->PrepareFrame(1.0f / 60);
    tecla.subir(input_->State());
  }
};

// Both forms of bubble, the HUD-control one and the Space one, turn and close with the keyboard
// and the pad; a Space bubble has no Tocar/Pulsar control of its own.
TEST_P(Teclado, EveryBubbleTurnsAndClosesWithTheKeyboardAndThePad) {
  Textos("TablaNivel12", {{"N010", "a"}, {"N011", "b"}});
  Textos("TablaNivel1", {{"K024", "a"}, {"K025", "b"}});
  auto& espacio = Crear<BurbujaTextoJefeMilitarNivel12>();
  auto& toque = Crear<BurbujaTextoSoldadosNivel1>();
  EXPECT_FALSE(espacio.Node().SendMessage("Tocar") || espacio.Node().SendMessage("Pulsar"));
  for (BurbujaTexto* burbuja : std::initializer_list<BurbujaTexto*>{&espacio, &toque}) {
    burbuja->Node().SetActive(true);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(burbuja->TextoLeido1);
    Pulsa(GetParam());
    EXPECT_TRUE(burbuja->Leyendo || burbuja->TextoLeido2);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(burbuja->TextoLeido2);
    Pulsa(GetParam());
    EXPECT_FALSE(burbuja->Node().ActiveSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Teclas, Teclado, ::testing::ValuesIn(kTeclasQueAvanzan),
                         [](const auto& info) {
                           std::string nombre = info.param.nombre;
                           std::erase(nombre, ' ');
                           return nombre;
                         });

// Other keys leave a bubble as it is.
TEST_F(Burbuja, OtherKeysDoNotTurnThePage) {
  Textos("TablaNivel1", {{"K024", "a"}, {"K025", "b"}});
  auto& burbuja = Crear<BurbujaTextoSoldadosNivel1>();
  burbuja.Node().SetActive(true);
  for (int i = 0; i < 3; ++i) Frame();
  for (engine::Key tecla : {engine::Key::E, engine::Key::W, engine::Key::Escape}) {
    input_->PrepareFrame(1.0f / 60);
    input_->State().OnKeyDown(tecla);
    engine_.RunFrame(1.0 / 60);
    input_->PrepareFrame(1.0f / 60);
    input_->State().OnKeyUp(tecla);
  }
  EXPECT_FALSE(burbuja.Leyendo || burbuja.TextoLeido2);
}

TEST_F(Burbuja, EveryBubbleTurnsItsPageWithATapOnItself) {
  Textos("TablaNivel12", {{"N010", "a"}, {"N011", "b"}});
  Textos("TablaNivel1", {{"K024", "a"}, {"K025", "b"}});
  auto& espacio = Crear<BurbujaTextoJefeMilitarNivel12>();
  auto& toque = Crear<BurbujaTextoSoldadosNivel1>();
  for (BurbujaTexto* burbuja : std::initializer_list<BurbujaTexto*>{&espacio, &toque}) {
    burbuja->Node().SetActive(true);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(burbuja->TextoLeido1);
    EXPECT_TRUE(burbuja->Node().SendMessage("Avanzar"));
    EXPECT_TRUE(burbuja->Leyendo);
  }
}

TEST_F(Burbuja, PausedGameHoldsTheTyping) {
  Textos("TablaNivel12", {{"N010", "abcdef"}, {"N011", ""}});
  auto& burbuja = Crear<BurbujaTextoJefeMilitarNivel12>();
  burbuja.Node().SetActive(true);
  engine_.Time().SetTimeScale(0.0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(burbuja.currentText, "a");
  engine_.Time().SetTimeScale(1.0);
  EXPECT_EQ(FramesHasta([&] { return burbuja.TextoLeido1; }), 9);
}

}  // namespace
