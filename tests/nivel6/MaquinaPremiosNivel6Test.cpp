// The claw machine of the school, on the real Nivel6 scene: the player steps up to it through the
// interaction zone, steers the carriage with the HUD joystick or the keys and drops the claw with
// the HUD control. Where a case needs to know which drop takes the prize, the winning touch is
// fixed by the test (the game draws it at random).
#include <gtest/gtest.h>

#include <string>

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel6/BoxInteractNivel6Script.h"
#include "Scripts/Niveles/Nivel6/GarraColliderNivel6.h"
#include "Scripts/Niveles/Nivel6/MaquinaPremiosNivel6Script.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/Nivel6/PremioBoxNivel6.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

class MaquinaPremios : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel6"));
    mundo.Frames(2);
  }
  engine::SceneNode& Nodo(const std::string& ruta) { return *mundo.Motor().FindNode(ruta); }
  Nivel6Manager& Manager() { return *Nivel6Manager::nivel6Manager; }
  MaquinaPremiosNivel6Script& Maquina() {
    return *MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script;
  }
  GarraColliderNivel6& Garra() { return *GarraColliderNivel6::garraColliderNivel6; }
  engine::SceneNode& Carro() { return *Manager().PaloGarra; }

  // In front of the machine, pressing interact.
  void EntrarALaMaquina() {
    Nodo("/Player").SetPosition({0.0f, 0.05f, -1.25f});
    mundo.Frames(3);
    ASSERT_TRUE(Nodo("/HUDNivel6/ComoUsarMaquina").ActiveInHierarchy());
    Tecla(engine::Key::E, 2.0 / 60);
  }
  // Frames with a key held down for a while, then released.
  void Tecla(engine::Key tecla, double segundos) {
    auto& entrada = mundo.Motor().System<engine::InputSystem>();
    for (int f = 0; f < static_cast<int>(segundos * 60 + 0.5); ++f) {
      entrada.PrepareFrame(1.0f / 60);
      if (f == 0) entrada.State().OnKeyDown(tecla);
      mundo.Frames(1);
    }
    entrada.PrepareFrame(1.0f / 60);
    entrada.State().OnKeyUp(tecla);
    mundo.Frames(1);
  }
  // Steered with the keys into the corner over the pink bear (prize "0"), dropped, and waited
  // for until it can be dropped again.
  void SoltarEnLaEsquina() {
    Tecla(engine::Key::S, 0.5);
    Tecla(engine::Key::D, 0.5);
    ASSERT_TRUE(mundo.Motor().System<engine::UiSystem>().PressByPath(
        "/HUDNivel6/ControlesMaquinaPremio/BotonSoltar"));
    mundo.Segundos(4.5);
  }
  bool MaquinaGanada() {
    return MisionesSecundariasManager::misionesSecundariasManager->SecundariaMaquinaPremio;
  }
  // Drops the claw over a spot of the cabinet and waits until it can be dropped again.
  void SoltarSobre(float x, float z) {
    Carro().SetLocalPosition({x, 1.9f, z});
    ASSERT_TRUE(mundo.Motor().System<engine::UiSystem>().PressByPath(
        "/HUDNivel6/ControlesMaquinaPremio/BotonSoltar"));
    mundo.Segundos(4.5);
  }
  void InclinarJoystick(engine::Vec2 inclinacion, double segundos) {
    auto* lugar = Nodo("/HUD/Joystick").Get<engine::RectLayout>();
    const engine::Rect caja = lugar->PixelRect();
    const engine::Vec2 centro{caja.x + caja.width / 2, caja.y + caja.height / 2};
    auto& ui = mundo.Motor().System<engine::UiSystem>();
    ui.OnPointer({3, centro, engine::PointerPhase::Down});
    ui.OnPointer({3, centro + inclinacion * (caja.width / 2), engine::PointerPhase::Move});
    mundo.Segundos(segundos);
    ui.OnPointer({3, centro, engine::PointerPhase::Up});
    mundo.Frames(1);
  }
  bool CarroVisible() { return Carro().GetAllInChildren<engine::MeshRenderer>(true)[0]->Enabled(); }

  MundoDePrueba mundo;
};

TEST_F(MaquinaPremios, ElToqueGanadorLlevaElPremioALaRampaYMuestraSuPeluche) {
  EntrarALaMaquina();
  EXPECT_FALSE(Nodo("/Player").ActiveSelf());
  EXPECT_TRUE(Nodo("/CamaraMaquinaPremio").ActiveSelf());
  EXPECT_TRUE(Nodo("/HUDNivel6/ControlesMaquinaPremio").ActiveSelf());
  EXPECT_TRUE(Maquina().Enabled());
  EXPECT_TRUE(Maquina().PlayerEnMaquina);
  EXPECT_TRUE(CarroVisible());
  Garra().NumeroGanador = Garra().NumeroIntentos + 1;

  SoltarSobre(-0.3f, -0.3f);  // over the pink bear, prize "0"
  mundo.Segundos(1.0);
  auto* secundarias = MisionesSecundariasManager::misionesSecundariasManager.Get();
  EXPECT_TRUE(secundarias->SecundariaMaquinaPremio);
  EXPECT_TRUE(Nodo("/HUD/MisioneSecundariaCompletada").ActiveSelf());
  EXPECT_FALSE(Maquina().Enabled());
  EXPECT_FALSE(Nodo("/HUDNivel6/ControlesMaquinaPremio").ActiveSelf());
  ASSERT_TRUE(Manager().PeluchesInstanciados);
  EXPECT_TRUE(Manager().PeluchesInstanciados->Child(0)->ActiveSelf());
  EXPECT_FALSE(Manager().PeluchesInstanciados->Child(1)->ActiveSelf());

  mundo.Segundos(5.5);  // the player steps back from the machine
  EXPECT_TRUE(Nodo("/Player").ActiveSelf());
  EXPECT_FALSE(Nodo("/CamaraMaquinaPremio").ActiveSelf());
  EXPECT_FALSE(Manager().PeluchesInstanciados->ActiveSelf());
  EXPECT_FALSE(Maquina().PlayerEnMaquina);
  EXPECT_FALSE(CarroVisible());
  EXPECT_NE(mundo.Motor().FindNode("/MaquinaJuegoCompletado"), nullptr)
      << "a machine already won cannot be entered again";
}

TEST_F(MaquinaPremios, SoloCuentaElToqueAUnPremioYElGanadorEsElQueSeLleva) {
  EntrarALaMaquina();
  const int antes = Garra().NumeroIntentos;
  Garra().NumeroGanador = antes + 2;
  SoltarSobre(0.32f, -0.32f);  // an empty corner
  EXPECT_EQ(Garra().NumeroIntentos, antes);
  SoltarSobre(-0.12f, -0.12f);  // a touch, not the winning one: nothing is taken
  EXPECT_EQ(Garra().NumeroIntentos, antes + 1);
  EXPECT_FALSE(Garra().PremioObtenido);
  EXPECT_FALSE(MisionesSecundariasManager::misionesSecundariasManager->SecundariaMaquinaPremio);
  SoltarSobre(-0.12f, -0.12f);
  mundo.Segundos(1.0);
  EXPECT_EQ(Garra().NumeroIntentos, antes + 2);
  EXPECT_TRUE(MisionesSecundariasManager::misionesSecundariasManager->SecundariaMaquinaPremio);
  EXPECT_TRUE(Manager().PeluchesInstanciados->Child(4)->ActiveSelf());
}

TEST_F(MaquinaPremios, ElCarroNoSaleDeLaVitrinaPorMuchoQueSeEmpujeElJoystick) {
  EntrarALaMaquina();
  const engine::Vec2 empujes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}};
  for (engine::Vec2 empuje : empujes) {
    InclinarJoystick(empuje, 2.0);
    const engine::Vec3 lugar = Carro().LocalPosition();
    EXPECT_LE(std::abs(lugar.x), 0.35f + 1e-5f);
    EXPECT_LE(std::abs(lugar.z), 0.35f + 1e-5f);
  }
  // Pushing right moves the carriage toward -z, up toward +x (the stick's axes turned to the
  // cabinet), as far as it goes.
  InclinarJoystick({1, 0}, 1.0);
  EXPECT_NEAR(Carro().LocalPosition().z, -0.35f, 1e-5f);
  InclinarJoystick({0, 1}, 1.0);
  EXPECT_NEAR(Carro().LocalPosition().x, 0.35f, 1e-5f);
}

// Every visit counts its touches afresh: four visits of one touch each (never the winning one,
// the 2nd to the 4th), each left through the pause menu's restart, win nothing; the fifth visit
// wins within four touches.
TEST_F(MaquinaPremios, CadaVisitaCuentaSusToquesDesdeCero) {
  for (int visita = 1; visita <= 4; ++visita) {
    SCOPED_TRACE(visita);
    EntrarALaMaquina();
    SoltarEnLaEsquina();
    ASSERT_FALSE(MaquinaGanada());
    auto& ui = mundo.Motor().System<engine::UiSystem>();
    ASSERT_TRUE(ui.PressByPath("/HUD/BotonPausa"));
    mundo.Frames(1);
    ASSERT_TRUE(ui.PressByPath("/HUD/PanelPausa/BotonReiniciar"));
    mundo.Segundos(2.0);
    ASSERT_EQ(mundo.Escena(), "Nivel6");
  }
  EntrarALaMaquina();
  for (int toque = 1; toque <= 4 && !MaquinaGanada(); ++toque) SoltarEnLaEsquina();
  mundo.Segundos(1.0);
  EXPECT_TRUE(MaquinaGanada());
  ASSERT_TRUE(Manager().PeluchesInstanciados);
  EXPECT_TRUE(Manager().PeluchesInstanciados->Child(0)->ActiveSelf());
}

struct TeclaDelCarro {
  engine::Key tecla;
  float x, z;  // where holding it takes the carriage (local), from the middle of the cabinet
};

class TeclasDelCarro : public MaquinaPremios, public testing::WithParamInterface<TeclaDelCarro> {};

// The keys steer like the stick: up and down along x, left and right along -z, to the walls.
TEST_P(TeclasDelCarro, LlevanElCarroHastaLaPared) {
  EntrarALaMaquina();
  Carro().SetLocalPosition({0.0f, 1.9f, 0.0f});
  Tecla(GetParam().tecla, 1.0);
  EXPECT_NEAR(Carro().LocalPosition().x, GetParam().x, 1e-5f);
  EXPECT_NEAR(Carro().LocalPosition().z, GetParam().z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Nivel6, TeclasDelCarro,
                         testing::Values(TeclaDelCarro{engine::Key::W, 0.35f, 0},
                                         TeclaDelCarro{engine::Key::S, -0.35f, 0},
                                         TeclaDelCarro{engine::Key::A, 0, 0.35f},
                                         TeclaDelCarro{engine::Key::D, 0, -0.35f},
                                         TeclaDelCarro{engine::Key::UpArrow, 0.35f, 0},
                                         TeclaDelCarro{engine::Key::DownArrow, -0.35f, 0},
                                         TeclaDelCarro{engine::Key::LeftArrow, 0, 0.35f},
                                         TeclaDelCarro{engine::Key::RightArrow, 0, -0.35f}),
                         [](const auto& info) {
                           return std::string(engine::KeyName(info.param.tecla));
                         });

TEST_F(MaquinaPremios, UnSegundoPremioYaGanadoNoSeAnunciaPeroSeMuestra) {
  MisionesSecundariasManager::misionesSecundariasManager->CompletarSecundariaMaquinaPremio();
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel6"));
  mundo.Frames(2);
  EXPECT_NE(mundo.Motor().FindNode("/MaquinaJuegoCompletado"), nullptr);
  // The prize chute on its own: a prize falling in shows its toy without an announcement.
  Manager().MaquinaPremio->SetName("Maquina");
  EntrarALaMaquina();
  Garra().NumeroGanador = Garra().NumeroIntentos + 1;
  SoltarSobre(0.06f, -0.3f);  // the yellow chick, prize "2"
  mundo.Segundos(1.0);
  EXPECT_FALSE(Nodo("/HUD/MisioneSecundariaCompletada").ActiveSelf());
  ASSERT_TRUE(Manager().PeluchesInstanciados);
  EXPECT_TRUE(Manager().PeluchesInstanciados->Child(2)->ActiveSelf());
}

TEST(PeluchesNivel6, UnNombreQueNoEsUnPelucheSeAnotaComoError) {
  MundoDePrueba mundo;
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Nivel6"));
  mundo.Frames(2);
  for (const char* nombre : {"8", "-1", "Osito", "3a"}) {
    engine::log::LogCapture registro;
    Nivel6Manager::nivel6Manager->InstanciarPeluchesEnPlayer(nombre);
    EXPECT_TRUE(registro.Contains(std::string("El índice del ganador no es válido: ") + nombre));
    for (size_t i = 0; i < Nivel6Manager::nivel6Manager->PeluchesInstanciados->ChildCount(); ++i)
      EXPECT_FALSE(Nivel6Manager::nivel6Manager->PeluchesInstanciados->Child(i)->ActiveSelf());
  }
}

}  // namespace
