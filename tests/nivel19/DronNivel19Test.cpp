// The drone of the square on a small test floor: how the collision rays limit each kind of motion,
// which controls climb and descend, and how the rats are carried one at a time and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Scripts/Niveles/Nivel19/Nivel19Manager.h"
#include "Scripts/Niveles/Nivel19/PlayerDronNivel19.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/TextLabel.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

using engine::GamepadAxis;
using engine::InputState;
using engine::Key;
using engine::MouseButton;
using engine::Vec3;

// A floor at y 0, the ceiling 0.8 above the drone's start in the "Techo" case, a wall in front
// (+z) of the drone's start in the "Pared" case, and the drone at (0, 4, 0) facing +z.
std::string Escena(bool pared, bool techo, const std::string& otros = "") {
  // Node lists are joined as plain text, so the core nodes come first and each later node brings
  // its own leading comma. The floor is 0.2 thick and centred at -0.1, which puts its top exactly
  // at y 0.
  std::string nodos = NodosDelNucleo() + R"(,
    {"name": "Suelo", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "Size": [60, 0.2, 60]}]},
    {"name": "Dron", "layer": "Ignore Raycast", "position": [0, 4, 0],
     "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, -1.6, 0], "Size": [1.8, 3.6, 1.8]},
                    {"type": "PlayerDronNivel19", "CapaParaRayo": ["Default"]}]})";
  // The wall is 1 deep and centred at z 1.3, so its near face stands at z 0.8, straight ahead of a
  // drone at z 0.
  if (pared)
    nodos +=
        R"(, {"name": "Pared", "position": [0, 4, 1.3], "components": [{"type": "BoxCollider", "Size": [8, 8, 1]}]})";
  // The ceiling is 0.2 thick and centred at 4.9, so its underside is at 4.8.
  if (techo)
    nodos +=
        R"(, {"name": "Techo", "position": [0, 4.9, 0], "components": [{"type": "BoxCollider", "Size": [8, 0.2, 8]}]})";
  // The extra nodes are appended directly after the last one, so a non-empty text must begin with
  // a comma.
  return R"({"nodes": [)" + nodos + otros + "]}";
}

// Members are destroyed in reverse order, so the engine goes before the content it was built from.
// The engine is held by pointer because it can only be created once the scene and the scene list
// have been written.
class DronNivel19 : public testing::Test {
 protected:
  // Writes the scene, starts an engine on that content and loads it. The drone gets its height
  // before the first frames run, so the controller never updates at the scene's own height in a
  // case that asks for another. An ASSERT in here leaves only this helper, not the test that
  // called it.
  void Cargar(bool pared = false, bool techo = false, float altura = 4.0f,
              const std::string& otros = "") {
    contenido.Escena("Prueba", Escena(pared, techo, otros));
    contenido.ListaDeEscenas({"Prueba"});
    mundo = std::make_unique<MundoDePrueba>(contenido.Raiz());
    ASSERT_TRUE(mundo->Motor().LoadSceneNow("Prueba"));
    Dron().SetPosition({0.0f, altura, 0.0f});
    mundo->Frames(2);
  }

  // Needs a loaded scene: the node is dereferenced without a check.
  engine::SceneNode& Dron() { return *mundo->Motor().FindNode("Dron"); }
  // Returned by reference, so a press made through it reaches the state the engine itself reads.
  InputState& Entrada() { return mundo->Motor().FindSystem<engine::InputSystem>()->State(); }

  ContenidoDePrueba contenido;
  std::unique_ptr<MundoDePrueba> mundo;
};

// One control held from one starting situation, with the motion expected. The expected values are
// signs rather than distances, so a change of the drone's speed does not break the cases.
struct CasoDeVuelo {
  const char* nombre;
  bool pared;
  bool techo;
  float altura;
  // Called once before the frames run; nothing releases the control afterwards, so it stays held
  // for the whole measurement.
  std::function<void(InputState&)> pulsar;
  int avance;  // sign of the motion along z
  int subida;  // sign of the change of height
  bool gira;
};

// The heights are chosen around the limits: 2.9 is too near the floor to descend, while 5 leaves
// room to go both up and down.
const CasoDeVuelo kCasos[] = {
    {"AdelanteLibre", false, false, 4, [](InputState& e) { e.OnKeyDown(Key::W); }, +1, 0, false},
    {"ParedDetieneElAvance", true, false, 4, [](InputState& e) { e.OnKeyDown(Key::W); }, 0, 0,
     false},
    {"ParedNoImpideRetroceder", true, false, 4, [](InputState& e) { e.OnKeyDown(Key::S); }, -1, 0,
     false},
    {"ParedNoImpideGirar", true, false, 4, [](InputState& e) { e.OnKeyDown(Key::D); }, 0, 0, true},
    {"ClicIzquierdoSube", false, false, 4,
     [](InputState& e) { e.OnMouseButtonDown(MouseButton::Left); }, 0, +1, false},
    {"ClicDerechoBaja", false, false, 5,
     [](InputState& e) { e.OnMouseButtonDown(MouseButton::Right); }, 0, -1, false},
    {"SueloCercaNoBaja", false, false, 2.9f,
     [](InputState& e) { e.OnMouseButtonDown(MouseButton::Right); }, 0, 0, false},
    {"TechoCercaNoSube", false, true, 4,
     [](InputState& e) { e.OnMouseButtonDown(MouseButton::Left); }, 0, 0, false},
    {"AmbosBotonesSubenBajoElMaximo", false, false, 5,
     [](InputState& e) {
       // With both buttons held the height decides the direction: from 5, below the maximum of 7,
       // the drone climbs.
       e.OnMouseButtonDown(MouseButton::Left);
       e.OnMouseButtonDown(MouseButton::Right);
     },
     0, +1, false},
    {"AmbosBotonesBajanEnElMaximo", false, false, 7.05f,
     [](InputState& e) {
       // The same two buttons from 7.05, just above the maximum, must bring it down instead.
       e.OnMouseButtonDown(MouseButton::Left);
       e.OnMouseButtonDown(MouseButton::Right);
     },
     0, -1, false},
    {"EspacioSube", false, false, 4, [](InputState& e) { e.OnKeyDown(Key::Space); }, 0, +1, false},
    {"TeclaCBaja", false, false, 5, [](InputState& e) { e.OnKeyDown(Key::C); }, 0, -1, false},
    {"GatilloDerechoSube", false, false, 4,
     [](InputState& e) { e.OnGamepadAxis(GamepadAxis::RightTrigger, 1.0f); }, 0, +1, false},
    {"PalancaDelMandoAvanza", false, false, 4,
     [](InputState& e) { e.OnGamepadAxis(GamepadAxis::LeftStickY, 1.0f); }, +1, 0, false},
    // A finger on the screen (on the joystick, say) holds the left button: it must not lift.
    {"UnDedoEnLaPantallaNoSube", false, false, 4,
     [](InputState& e) {
       e.OnTouchBegan(0, {150.0f, 150.0f});
     },
     0, 0, false},
};

// GoogleTest finds this overload by the type of its argument and prints the case's name when a
// test fails.
void PrintTo(const CasoDeVuelo& caso, std::ostream* salida) {
  *salida << caso.nombre;
}

// Differences under a thousandth count as no motion, so rounding does not look like movement:
// 0.0005 gives 0 and -0.2 gives -1.
int Signo(float valor) {
  return std::abs(valor) < 1e-3f ? 0 : (valor > 0 ? 1 : -1);
}

// The base fixture is a plain test, shared with the TEST_F cases, so the parameter is mixed in
// here through the interface class.
class VueloDelDron : public DronNivel19, public testing::WithParamInterface<CasoDeVuelo> {};

TEST_P(VueloDelDron, CadaControlMueveSoloHaciaDondeHayLugar) {
  const CasoDeVuelo& caso = GetParam();
  Cargar(caso.pared, caso.techo, caso.altura);
  Vec3 antes = Dron().Position();
  float guinadaAntes = Dron().EulerAngles().y;
  caso.pulsar(Entrada());
  mundo->Frames(20);
  Vec3 despues = Dron().Position();
  EXPECT_EQ(Signo(despues.z - antes.z), caso.avance) << "z " << antes.z << " -> " << despues.z;
  EXPECT_EQ(Signo(despues.y - antes.y), caso.subida) << "y " << antes.y << " -> " << despues.y;
  // Only whether the yaw changed is compared; a turn to either side is accepted.
  EXPECT_EQ(Signo(Dron().EulerAngles().y - guinadaAntes) != 0, caso.gira);
}

INSTANTIATE_TEST_SUITE_P(Nivel19, VueloDelDron, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A tree crown just beside the line ahead of the drone's middle, which the forward ray misses:
// flying on, the drone's body bumps into it and slides round it, never into it.
TEST_F(DronNivel19, ElCuerpoChocaConLaCopaQueLosRayosNoVen) {
  // The crown spans x 0.2 to 2.8 and z 1.2 to 3.8, so a ray straight ahead along x 0 passes 0.2
  // beside it, nearer than the body's radius allows.
  Cargar(
      false, false, 4.0f,
      R"(, {"name": "Copa", "position": [1.5, 4, 2.5], "components": [{"type": "BoxCollider", "Size": [2.6, 2.4, 2.6]}]})");
  const engine::Collider* copa = mundo->Motor().FindNode("Copa")->Get<engine::BoxCollider>();
  const float radio = Dron().Get<PlayerDronNivel19>()->radioCuerpo;
  Entrada().OnKeyDown(Key::W);
  float masCerca = 100.0f;
  // The distance is sampled after each frame, because the final position alone would hide a moment
  // in which the body was inside the crown.
  for (int i = 0; i < 90; ++i) {
    mundo->Frames(1);
    masCerca =
        std::min(masCerca, glm::length(copa->ClosestPoint(Dron().Position()) - Dron().Position()));
  }
  EXPECT_GT(masCerca, radio - 0.05f) << "the body went into the crown";
  // Guards against an empty pass: a drone that never moved would also have kept its distance.
  EXPECT_GT(Dron().Position().z, 0.3f) << "it flew on up to the crown";
  // The crown lies on the positive x side, so being pushed round it shows as a negative x.
  EXPECT_LT(Dron().Position().x, -0.05f) << "it slid round the crown's side";
}

// There is no ceiling node here, so the height limit alone stops the climb. The two bounds require
// it to reach 7 and to overshoot by at most 0.05.
TEST_F(DronNivel19, NoSubePorEncimaDeLaAlturaMaxima) {
  Cargar();
  Entrada().OnMouseButtonDown(MouseButton::Left);
  mundo->Segundos(3);
  EXPECT_LE(Dron().Position().y, 7.0f + 3.0f / 60);
  EXPECT_GE(Dron().Position().y, 7.0f);
}

// The drone over a floor with two rats side by side, the box further on, and the manager's HUD
// lines and prompts the drone changes.
std::string EscenaConRatas() {
  // Builds one HUD line as JSON. The lines share the same text key and differ in name and in
  // whether they start active.
  auto linea = [](const char* nombre, bool activa) {
    return std::string(R"({"name": ")") + nombre + R"(", "active": )" +
           (activa ? "true" : "false") +
           R"(, "components": [{"type": "RectLayout"}, {"type": "TextLabel", "Table": "TablaNivel19", "Key": "U001"}]})";
  };
  // The drone's trigger is 0.6 wide and hangs 3.4 below its centre. At height 3.4 it reaches the
  // floor, and at x -0.4 it covers -0.7 to -0.1: all of rat A (-0.6 to -0.2) and none of rat B
  // (0.2 to 0.6). Widening the trigger or moving the rats closer would make the tests pick up the
  // wrong one.
  return R"({"nodes": [)" + NodosDelNucleo() + R"(,
    {"name": "Lineas", "components": [{"type": "Canvas"}], "children": [)" +
         linea("Mision2BuscaRatas", true) + "," + linea("Mision3EntregaRata", false) + "," +
         linea("ComoTomarRata", false) + "," + linea("ComoDejarRataCaja", false) + R"(]},
    {"name": "SignoCaja", "active": false},
    {"name": "Nivel19Manager", "components": [{"type": "Nivel19Manager",
      "Mision2BuscaRatas": "/Lineas/Mision2BuscaRatas", "Mision3EntregaRata": "/Lineas/Mision3EntregaRata",
      "ComoTomarRata": "/Lineas/ComoTomarRata", "ComoDejarRataCaja": "/Lineas/ComoDejarRataCaja",
      "SignoExclamacionDejarRata": "/SignoCaja", "Caja": "/Caja", "TextoBuscaRatas": "/Lineas/Mision2BuscaRatas",
      "CinematicaInicialVista": true}]},
    {"name": "Suelo", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "Size": [60, 0.2, 60]}]},
    {"name": "RataA", "tag": "Enemy", "layer": "Ignore Raycast", "position": [-0.4, 0, 0],
     "components": [{"type": "BoxCollider", "IsTrigger": true, "Size": [0.4, 0.4, 0.4]}]},
    {"name": "RataB", "tag": "Enemy", "layer": "Ignore Raycast", "position": [0.4, 0, 0],
     "components": [{"type": "BoxCollider", "IsTrigger": true, "Size": [0.4, 0.4, 0.4]}]},
    {"name": "Caja", "tag": "Finish", "position": [10, 0.6, 0], "components": [{"type": "BoxCollider", "Size": [1.8, 1.2, 1.8]}]},
    {"name": "Dron", "layer": "Ignore Raycast", "position": [-0.6, 3.4, 0],
     "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, -1.6, 0], "Size": [0.6, 3.6, 0.6]},
                    {"type": "PlayerDronNivel19", "CapaParaRayo": ["Default"], "RataEnDron": "/Dron/RataEnDron"}],
     "children": [{"name": "RataEnDron", "active": false}]}]})";
}

class RatasDelDron : public DronNivel19 {
 protected:
  // Loads the rat scene in place of calling Cargar, so each test starts with a new engine and both
  // rats on the floor.
  void SetUp() override {
    contenido.Escena("Prueba", EscenaConRatas());
    contenido.ListaDeEscenas({"Prueba"});
    mundo = std::make_unique<MundoDePrueba>(contenido.Raiz());
    ASSERT_TRUE(mundo->Motor().LoadSceneNow("Prueba"));
    mundo->Frames(3);
  }

  // Inactive nodes are searched too, since the tests ask about rats and prompts that have been
  // switched off. A name absent from the scene yields a null pointer, which Activo would
  // dereference.
  engine::SceneNode* Nodo(const char* nombre) { return mundo->Motor().FindNode(nombre, true); }
  bool Activo(const char* nombre) { return Nodo(nombre)->ActiveInHierarchy(); }
  PlayerDronNivel19& Controlador() { return *PlayerDronNivel19::playerDronNivel19; }
  // Places the drone directly instead of flying it, then runs a few frames so that the triggers
  // and prompts catch up with the new position.
  void LlevarA(Vec3 posicion) {
    Dron().SetPosition(posicion);
    mundo->Frames(3);
  }
  // Calls the controller's handler itself, so no key event is involved.
  void Pulsar() {
    Controlador().PulsarTeclaE();
    mundo->Frames(2);
  }
  std::string Linea() { return Nodo("Mision2BuscaRatas")->Get<engine::TextLabel>()->Text(); }
  // The expected text is read from the same table and key as the label, so the checks do not
  // depend on the selected language.
  std::string Traduccion() {
    return mundo->Motor().FindService<engine::LocalizedStrings>()->Get("TablaNivel19", "U001");
  }
};

// Follows one carry from start to end: pick up A, be refused B, drop A in the box. Each stage
// relies on the state left by the one before.
TEST_F(RatasDelDron, SoloSeLlevaUnaRataYLaCuentaSeEscribeAlDejarla) {
  const std::string lineaInicial = Linea();
  LlevarA({-0.4f, 3.4f, 0.0f});  // over rat A only
  ASSERT_TRUE(Activo("ComoTomarRata"));
  Pulsar();
  EXPECT_FALSE(Activo("RataA"));
  EXPECT_TRUE(Activo("RataEnDron"));
  EXPECT_TRUE(Activo("Mision3EntregaRata"));
  EXPECT_EQ(Controlador().RatasObtenidas, 1) << "a rat counts as soon as it is picked up";
  EXPECT_EQ(Linea(), lineaInicial) << "the count is written only when the rat is dropped";
  // The box's layer changes to 2 while a rat is carried and must be back at 0 after the drop.
  EXPECT_EQ(Nodo("Caja")->Layer(), 2);

  LlevarA({0.4f, 3.4f, 0.0f});  // over rat B, still carrying A
  // The prompt appears even though the press that follows is refused; only the rat and the count
  // show the refusal.
  EXPECT_TRUE(Activo("ComoTomarRata"));
  Pulsar();
  EXPECT_TRUE(Activo("RataB")) << "a second rat cannot be taken while one is carried";
  EXPECT_TRUE(Activo("ComoTomarRata"));
  EXPECT_EQ(Controlador().RatasObtenidas, 1);

  // At 3.9 the trigger's lower end is at 0.5, inside the box, whose top is at 1.2.
  LlevarA({10.0f, 3.9f, 0.0f});  // over the opened box
  ASSERT_TRUE(Activo("ComoDejarRataCaja"));
  Pulsar();
  EXPECT_FALSE(Activo("RataEnDron"));
  EXPECT_FALSE(Controlador().RataSobreDron);
  EXPECT_TRUE(Activo("Mision2BuscaRatas"));
  EXPECT_FALSE(Activo("Mision3EntregaRata"));
  EXPECT_FALSE(Activo("ComoDejarRataCaja"));
  EXPECT_EQ(Linea(), Traduccion() + " 1/5");
  EXPECT_EQ(Nodo("Caja")->Layer(), 0);
  // One rat of the five must not complete the mission.
  EXPECT_FALSE(Nivel19Manager::nivel19Manager->MisionRatasCompletada);
}

// The drone starts with its trigger touching rat A, but leaves without a press, so it reaches the
// box empty. Pressing there must neither count a rat nor change the box's layer or the objective.
TEST_F(RatasDelDron, SinRataLaCajaNoHaceNada) {
  LlevarA({10.0f, 3.9f, 0.0f});
  Pulsar();
  EXPECT_EQ(Controlador().RatasObtenidas, 0);
  EXPECT_EQ(Nodo("Caja")->Layer(), 0);
  EXPECT_TRUE(Activo("Mision2BuscaRatas"));
}

}  // namespace
