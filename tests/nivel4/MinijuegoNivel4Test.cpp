// The sorting game as a player meets it, on the real Nivel4 scene: clicks go through the input
// state and the main camera's ray exactly as a mouse's would. A player who knocks off everything
// that is not a fruit wins both runs and gets back to the shop; the spawner keeps its pace and
// speeds; a click acts only on a resting object and on one object per click.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel4/ClickManagerNivel4.h"
#include "Scripts/Niveles/Nivel4/Nivel4Manager.h"
#include "Scripts/Niveles/Nivel4/ObjetoMovedizoNivel4Script.h"
#include "Scripts/Niveles/Nivel4/TextoNivel4Script.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class MinijuegoNivel4 : public testing::Test {
 protected:
  engine::Engine& Motor() { return mundo_.Motor(); }
  engine::InputState& Entrada() { return Motor().System<engine::InputSystem>().State(); }
  Nivel4Manager& Manager() { return *Nivel4Manager::nivel4Manager; }

  void Cargar(int ronda) {
    Nivel4Manager::NumeroDeRonda = ronda;
    ASSERT_TRUE(Motor().LoadSceneNow("Nivel4"));
    Frame();
  }

  // The start control of the instructions panel.
  void Empezar() {
    Motor().FindNode("/HUDNivel4/PanelInstrucciones")->SendMessage("Ocultar");
    Manager().Iniciar();
  }

  // Frames that leave the pointer alone.
  void Frame(const std::function<void()>& antes = {}) {
    Motor().System<engine::InputSystem>().PrepareFrame(static_cast<float>(kFrame));
    if (antes) antes();
    Motor().RunFrame(kFrame);
  }
  void Segundos(double s) {
    for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) Frame();
  }

  std::optional<engine::Vec2> EnPantalla(engine::Vec3 punto) {
    engine::Camera* camara = engine::Camera::Main(Motor());
    const engine::Vec2 pantalla = Motor().System<engine::RenderSystem>().ScreenSize();
    const engine::Vec3 p = camara->WorldToScreenPoint(punto, pantalla);
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > pantalla.x || p.y > pantalla.y) return {};
    return engine::Vec2{p.x, p.y};
  }

  // A click at the object's shape: down in one frame, up in the next.
  void Clic(ObjetoMovedizoNivel4Script& objeto) {
    const auto punto = EnPantalla(Centro(objeto));
    ASSERT_TRUE(punto);
    Frame([&] {
      Entrada().OnMouseMoved(*punto, {0.0f, 0.0f});
      Entrada().OnMouseButtonDown(engine::MouseButton::Left);
    });
    Frame([&] { Entrada().OnMouseButtonUp(engine::MouseButton::Left); });
  }

  static engine::Vec3 Centro(ObjetoMovedizoNivel4Script& objeto) {
    return objeto.Node().Get<engine::Collider>()->WorldCenter();
  }

  // An object of the scene's list placed on the belt, standing still, after its first frame.
  ObjetoMovedizoNivel4Script& Poner(int indice, engine::Vec3 donde) {
    engine::SceneNode* nodo = Motor().Instantiate(*Manager().Objetos[indice]);
    nodo->SetPosition(donde);
    nodo->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    Frame();
    return *nodo->Get<ObjetoMovedizoNivel4Script>();
  }

  std::string MaterialDePantalla() {
    return Manager().PantallaPC->Get<engine::MeshRenderer>()->SharedMaterial()->AssetPath();
  }

  MundoDePrueba mundo_;
};

}  // namespace

// The whole visit with the pointer only: run 0, the message, run 1, the winner panel, the shop.
TEST_F(MinijuegoNivel4, QuienTiraTodoLoQueNoEsFrutaGanaLasDosRondasYVuelveALaTienda) {
  Cargar(0);
  Empezar();
  bool abajo = false;
  auto jugar = [&](double segundos) {
    for (int f = 0; f < static_cast<int>(segundos * 60); ++f) {
      Frame([&] {
        if (abajo) {
          Entrada().OnMouseButtonUp(engine::MouseButton::Left);
          abajo = false;
          return;
        }
        ObjetoMovedizoNivel4Script* objetivo = nullptr;
        for (auto* objeto : Motor().FindAllComponents<ObjetoMovedizoNivel4Script>()) {
          if (objeto->EsFruta || !objeto->isGrounded || objeto->YaNoPuedeSaltar ||
              objeto->Speed == 0 || objeto->Node().Position().x > 1.7f)
            continue;
          if (!objetivo || objeto->Node().Position().x < objetivo->Node().Position().x)
            objetivo = objeto;
        }
        if (!objetivo) return;
        if (auto punto = EnPantalla(Centro(*objetivo))) {
          Entrada().OnMouseMoved(*punto, {0.0f, 0.0f});
          Entrada().OnMouseButtonDown(engine::MouseButton::Left);
          abajo = true;
        }
      });
    }
  };
  jugar(53.5);
  EXPECT_EQ(Manager().i, 0);
  EXPECT_EQ(Nivel4Manager::NumeroDeRonda, 1);
  ASSERT_TRUE(Manager().BurbujaTexto->ActiveInHierarchy());
  Segundos(4);
  Manager().BurbujaTexto->SendMessage("Pulsar");
  Frame();  // the reload happens at the end of this frame
  Frame();
  ASSERT_EQ(Motor().Scenes().ActiveName(), "Nivel4");
  EXPECT_FALSE(Manager().PanelInstrucciones->ActiveSelf());
  EXPECT_FLOAT_EQ(Manager().TiempoMinimoSpawn, 0.41f);
  jugar(53.5);
  EXPECT_EQ(Manager().i, 0);
  EXPECT_EQ(Nivel4Manager::PartidasPerdidas, 0);
  ASSERT_TRUE(Manager().PanelGanador->ActiveInHierarchy());
  EXPECT_FALSE(Manager().PanelGameOver->ActiveInHierarchy());
  Manager().IrAlNivel3();
  Frame();
  EXPECT_EQ(Motor().Scenes().ActiveName(), "Nivel3");
  EXPECT_TRUE(GameManager::Mision2AyudaEnLaTienda);
  EXPECT_EQ(Nivel4Manager::NumeroDeRonda, 0);
}

struct Ritmo {
  int ronda;
  float minimo;
};

class RitmoDelSpawner : public MinijuegoNivel4, public testing::WithParamInterface<Ritmo> {};

// After the first object: 3 s, then a quarter of a second less each time down to the run's
// minimum; each object a little faster than the last, up to 0.93.
TEST_P(RitmoDelSpawner, IntervalosYVelocidades) {
  Cargar(GetParam().ronda);
  if (GetParam().ronda == 0) Empezar();
  const double inicio = Motor().Time().TimeSinceStart();
  Motor().FindNode("/Cinta/FinDeLaCinta")->SetActive(false);  // no errors end the run early
  std::set<const ObjetoMovedizoNivel4Script*> vistos;
  std::vector<double> momentos;
  std::vector<float> velocidades;
  for (int f = 0; f < 26 * 60; ++f) {
    Frame();
    for (auto* objeto : Motor().FindAllComponents<ObjetoMovedizoNivel4Script>(true))
      if (vistos.insert(objeto).second) {
        momentos.push_back(Motor().Time().TimeSinceStart());
        velocidades.push_back(objeto->Speed);
      }
  }
  ASSERT_GE(momentos.size(), 16u);
  EXPECT_NEAR(momentos[0] - inicio, 1.5, 2 * kFrame);
  for (size_t k = 1; k < momentos.size(); ++k) {
    const double esperado = std::max<double>(3.0 - 0.25 * (k - 1), GetParam().minimo);
    EXPECT_NEAR(momentos[k] - momentos[k - 1], esperado, kFrame + 1e-6) << "object " << k;
  }
  for (size_t k = 0; k < velocidades.size(); ++k)
    EXPECT_NEAR(velocidades[k], std::min(0.45f + 0.06f * k, 0.93f), 1e-4) << "object " << k;
}

INSTANTIATE_TEST_SUITE_P(Nivel4, RitmoDelSpawner, testing::Values(Ritmo{0, 0.35f}, Ritmo{1, 0.41f}),
                         [](const auto& info) {
                           return "Ronda" + std::to_string(info.param.ronda);
                         });

struct CasoDeClic {
  std::string nombre;
  int objeto;  // index in the scene's list: 0 an apple, 6 a shoe
  std::function<void(ObjetoMovedizoNivel4Script&)> preparar;
  bool golpeado;  // knocked: stopped, in the air
  int errores;
  bool liberado;  // its body's constraints freed
};

class ClicSobreUnObjeto : public MinijuegoNivel4, public testing::WithParamInterface<CasoDeClic> {};

TEST_P(ClicSobreUnObjeto, ActuaSoloSobreUnObjetoQueDescansa) {
  Cargar(0);
  ASSERT_EQ(Manager().Objetos.size(), 9u);
  ObjetoMovedizoNivel4Script& objeto = Poner(GetParam().objeto, {0.0f, 0.3351171f, -1.1f});
  objeto.Speed = 0.5f;
  if (GetParam().preparar) GetParam().preparar(objeto);
  Clic(objeto);
  EXPECT_EQ(objeto.Speed == 0.0f && !objeto.isGrounded, GetParam().golpeado);
  EXPECT_EQ(Manager().i, GetParam().errores);
  EXPECT_EQ(MaterialDePantalla(),
            GetParam().errores ? "Nivel4/PantallaPCError" : "Nivel4/PantallaPC");
  auto* cuerpo = objeto.Node().Get<engine::RigidBody>();
  EXPECT_EQ(!cuerpo->FrozenPosition().y, GetParam().liberado);
}

INSTANTIATE_TEST_SUITE_P(Nivel4, ClicSobreUnObjeto,
                         testing::Values(CasoDeClic{"ZapatoSobreLaCinta", 6, {}, true, 0, true},
                                         CasoDeClic{"ManzanaSobreLaCinta", 0, {}, true, 1, true},
                                         CasoDeClic{"ZapatoEnElAire", 6,
                                                    [](ObjetoMovedizoNivel4Script& o) {
                                                      o.isGrounded = false;
                                                    },
                                                    false, 0, false},
                                         CasoDeClic{"ManzanaQueLlegoAlFinal", 0,
                                                    [](ObjetoMovedizoNivel4Script& o) {
                                                      o.YaNoPuedeSaltar = true;
                                                      o.Quieto = true;
                                                    },
                                                    false, 0, true}),
                         [](const auto& info) { return info.param.nombre; });

// Every object's shape covers what is drawn of its body: clicks at its largest part, at the
// middle and most of the way to its edge in four directions on screen, knock it wherever it rides
// on the belt, fruits (an error) as much as the rest.
class ClicEnElCuerpoDibujado : public MinijuegoNivel4, public testing::WithParamInterface<int> {};

TEST_P(ClicEnElCuerpoDibujado, LoGolpeaEnTodoSuCuerpo) {
  const engine::Vec2 direcciones[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const float x : {1.8f, 0.0f, -2.2f}) {
    for (const engine::Vec2 direccion : direcciones) {
      Cargar(1);
      SCOPED_TRACE(Manager().Objetos[GetParam()]->AssetPath() + " at x " + std::to_string(x) +
                   ", towards " + std::to_string(direccion.x) + " " + std::to_string(direccion.y));
      ObjetoMovedizoNivel4Script& objeto = Poner(GetParam(), {x, 0.3351171f, -1.1f});
      objeto.Speed = 0.0f;
      engine::SceneNode* cuerpo = nullptr;
      for (auto* parte : objeto.Node().GetAllInChildren<engine::MeshRenderer>())
        if (!cuerpo || glm::length(parte->Node().LossyScale()) > glm::length(cuerpo->LossyScale()))
          cuerpo = &parte->Node();
      ASSERT_TRUE(cuerpo);
      // A primitive is one unit across: 0.4 of its narrowest size is well inside its outline.
      const engine::Vec3 escala = cuerpo->LossyScale();
      const float alcance = 0.4f * std::min({escala.x, escala.y, escala.z});
      const engine::SceneNode& camara = engine::Camera::Main(Motor())->Node();
      const auto punto =
          EnPantalla(cuerpo->Position() +
                     (camara.Right() * direccion.x + camara.Up() * direccion.y) * alcance);
      ASSERT_TRUE(punto);
      Frame([&] {
        Entrada().OnMouseMoved(*punto, {0.0f, 0.0f});
        Entrada().OnMouseButtonDown(engine::MouseButton::Left);
      });
      Frame([&] { Entrada().OnMouseButtonUp(engine::MouseButton::Left); });
      EXPECT_FALSE(objeto.isGrounded);
    }
  }
}

// Indices into the scene's list of objects (six fruits, then a shoe, a can and a bottle).
INSTANTIATE_TEST_SUITE_P(Nivel4, ClicEnElCuerpoDibujado, testing::Range(0, 9));

struct ObjetoDetras {
  std::string nombre;
  int detras, delante;  // indices in the scene's list; the one behind came onto the belt first
  engine::Vec3 lugarDetras;
};

class ClicSobreElDeDelante : public MinijuegoNivel4,
                             public testing::WithParamInterface<ObjetoDetras> {};

// The pointer's ray goes on past the object it is aimed at into one close behind it (further from
// the camera): the object drawn in front takes the click, although the other came onto the belt
// first.
TEST_P(ClicSobreElDeDelante, ElDeDetrasSigueEnLaCinta) {
  Cargar(1);
  ObjetoMovedizoNivel4Script& detras = Poner(GetParam().detras, GetParam().lugarDetras);
  ObjetoMovedizoNivel4Script& delante = Poner(GetParam().delante, {0.0f, 0.3351171f, -1.3f});
  detras.Speed = delante.Speed = 0.0f;
  Clic(delante);
  EXPECT_FALSE(delante.isGrounded);
  EXPECT_TRUE(detras.isGrounded);
  EXPECT_EQ(Manager().i, delante.EsFruta ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Nivel4, ClicSobreElDeDelante,
    testing::Values(ObjetoDetras{"ManzanaDelanteDeUnaPera", 3, 0, {0.0f, 0.3351171f, -1.15f}},
                    ObjetoDetras{"PlatanoDelanteDeUnaLata", 7, 2, {0.0f, 0.3351171f, -1.15f}},
                    ObjetoDetras{"LimonDelanteDeUnaLata", 7, 4, {0.0f, 0.3351171f, -1.15f}},
                    ObjetoDetras{"ZapatoDelanteDeUnaPera", 3, 6, {0.0f, 0.3351171f, -1.15f}}),
    [](const auto& info) { return info.param.nombre; });

// Two objects in the same place under the pointer: the click is taken by one of them only.
TEST_F(MinijuegoNivel4, UnClicLoTomaUnSoloObjeto) {
  Cargar(0);
  ObjetoMovedizoNivel4Script& delante = Poner(6, {0.0f, 0.3351171f, -1.2f});
  ObjetoMovedizoNivel4Script& detras = Poner(7, {0.0f, 0.3351171f, -1.2f});
  Clic(delante);
  const int golpeados =
      (delante.Speed == 0 && !delante.isGrounded) + (detras.Speed == 0 && !detras.isGrounded);
  EXPECT_EQ(golpeados, 1);
  EXPECT_FALSE(ClickManagerNivel4::clickProcessed);
}

// An object's trip on its own: a non-fruit that rides to the end is an error and drops off,
// then the floor trigger puts it away; a fruit that rides to the end is right.
TEST_F(MinijuegoNivel4, ElFinalDeLaCintaCuentaLosNoFrutasComoError) {
  Cargar(0);
  ObjetoMovedizoNivel4Script& zapato = Poner(6, {-2.0f, 0.3351171f, -1.1f});
  ObjetoMovedizoNivel4Script& manzana = Poner(0, {-2.0f, 0.3351171f, -0.9f});
  zapato.Speed = manzana.Speed = 0.9f;
  Segundos(1);
  EXPECT_TRUE(zapato.Quieto && zapato.YaNoPuedeSaltar);
  EXPECT_TRUE(manzana.Quieto);
  EXPECT_EQ(Manager().i, 1);
  Segundos(2);
  EXPECT_FALSE(zapato.Node().ActiveSelf());
  EXPECT_FALSE(manzana.Node().ActiveSelf());
}
