// Waypoint followers on small routes: back-and-forth ends, loops, the bus that stops at its last
// waypoint, the bus that leaves the scene, the spy's car and its arrival actions, the walker that
// goes once and lets the police catch zone in, and what every follower does with an empty route.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel18/PersonasWaypointsNivel18.h"
#include "Scripts/Niveles/Nivel19/AutoScriptNivel19.h"
#include "Scripts/Niveles/Nivel19/RataScriptNivel19.h"
#include "Scripts/Niveles/Nivel2/AutosWaypointsNivel2.h"
#include "Scripts/Niveles/Nivel2/BusWaypointsNivel2.h"
#include "Scripts/Niveles/Nivel2/PersonasWaypointsNivel2.h"
#include "Scripts/Niveles/Nivel2/WaypointGallina.h"
#include "Scripts/Niveles/Nivel5/BusWaypointsNivel5.h"
#include "Scripts/Niveles/Nivel6/EstudiantesWaypointsNivel6.h"
#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "tests/hud/MundoDePrueba.h"

namespace {

using engine::SceneNode;
using engine::Vec3;

// A follower node at `inicio` and one marker node per point of its route.
class Recorrido {
 public:
  // Holds a reference, so the test world must be declared first and outlive this helper. The nodes
  // are created in that world's engine.
  explicit Recorrido(MundoDePrueba& mundo) : mundo_(mundo) {}

  SceneNode& Seguidor(Vec3 inicio) {
    SceneNode& nodo = mundo_.Motor().CreateNode("Seguidor");
    nodo.SetPosition(inicio);
    return nodo;
  }
  // The route keeps the order of the points. The numbering starts at 0 on each call, so a second
  // route in the same world repeats the marker names.
  RutaWaypoints::Ruta Ruta(const std::vector<Vec3>& puntos) {
    RutaWaypoints::Ruta ruta;
    for (size_t i = 0; i < puntos.size(); ++i) {
      SceneNode& marcador = mundo_.Motor().CreateNode("Waypoint" + std::to_string(i));
      marcador.SetPosition(puntos[i]);
      ruta.push_back(&marcador);
    }
    return ruta;
  }

 private:
  MundoDePrueba& mundo_;
};

// Runs frames and returns the distinct values of `leer`, in the order they came.
template <class T>
std::vector<T> Observar(MundoDePrueba& mundo, int frames, const std::function<T()>& leer) {
  // The first entry is the value before any frame has run, so a starting target is part of the
  // result. Later values are compared with the last entry only: 0, 0, 1, 0 gives 0, 1, 0.
  std::vector<T> vistos{leer()};
  for (int i = 0; i < frames; ++i) {
    mundo.Frames(1);
    if (T valor = leer(); valor != vistos.back()) vistos.push_back(valor);
  }
  return vistos;
}

// Height counts in this distance, so a follower at the right spot but the wrong height is seen as
// far off.
float Distancia(Vec3 a, Vec3 b) {
  return glm::length(a - b);
}

// --- back and forth -------------------------------------------------------------------------

struct CasoIdaYVuelta {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits or underscores.
  std::string nombre;
  std::vector<Vec3> ruta;
  std::vector<int> objetivos;  // the waypoints targeted, in order
};

class IdaYVuelta : public testing::TestWithParam<CasoIdaYVuelta> {};

// Each end waypoint is targeted twice in a row (the second time already reached); a route of one
// waypoint is reached and kept.
TEST_P(IdaYVuelta, LosExtremosSeApuntanDosVeces) {
  const CasoIdaYVuelta& caso = GetParam();
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& persona = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = persona.Add<PersonasWaypointsNivel2>();
  seguidor->waypoints = recorrido.Ruta(caso.ruta);

  // Index and direction are watched as a pair. At an end the index stays while the direction
  // flips, so the pair changes and the waypoint is listed twice; watching the index alone would
  // merge 2, 2 into one entry.
  auto vistos = Observar<std::pair<int, bool>>(mundo, 60 * 8, [&] {
    return std::pair{seguidor->currentWaypointIndex, seguidor->movingForward};
  });
  std::vector<int> objetivos;
  for (const auto& [indice, adelante] : vistos) objetivos.push_back(indice);
  // The walker goes on for the whole 8 seconds, so extra targets at the end are cut off. A list
  // that is too short stays short and fails the comparison.
  objetivos.resize(std::min(objetivos.size(), caso.objetivos.size()));
  EXPECT_EQ(objetivos, caso.objetivos);
  EXPECT_NEAR(persona.Position().y, 0.0f, 1e-5f) << "people keep their own height";
}

INSTANTIATE_TEST_SUITE_P(PersonasNivel2, IdaYVuelta,
                         testing::Values(CasoIdaYVuelta{"UnSoloWaypoint", {{2, 1, 0}}, {0}},
                                         CasoIdaYVuelta{"TresWaypoints",
                                                        {{1, 5, 0}, {1, 5, 1}, {2, 5, 1}},
                                                        {0, 1, 2, 2, 1, 0, 0, 1}}),
                         [](const auto& info) { return info.param.nombre; });

TEST(IdaYVuelta, UnSoloWaypointSeAlcanzaYSeQuedaAhi) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& persona = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = persona.Add<PersonasWaypointsNivel2>();
  seguidor->waypoints = recorrido.Ruta({{2, 1, 0}});
  mundo.Segundos(4);
  // The expected point has height 0 although the marker lies at 1, because the walker stays on its
  // own level.
  EXPECT_LE(RutaWaypoints::DistanciaHorizontal(persona.Position(), {2, 0, 0}), 0.05f);
  EXPECT_EQ(seguidor->currentWaypointIndex, 0);
}

TEST(IdaYVuelta, ApagadoNoCamina) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& persona = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = persona.Add<PersonasWaypointsNivel2>();
  seguidor->waypoints = recorrido.Ruta({{3, 0, 0}});
  mundo.Frames(10);
  Vec3 donde = persona.Position();
  // Makes sure the walker had set off; without this, one that never moved would pass the check
  // below.
  ASSERT_GT(donde.x, 0.0f);
  seguidor->SetEnabled(false);
  mundo.Frames(30);
  EXPECT_EQ(persona.Position(), donde);
}

// --- the turn and move rules ------------------------------------------------------------------

TEST(ReglasDePaso, ElGiroAcotadoNoPasaDeKPorDt) {
  MundoDePrueba mundo;
  SceneNode& nodo = mundo.Motor().CreateNode("Nodo");
  // Looking along x is 90 degrees away from the identity rotation. The first call may turn 30
  // degrees per second for 1 second, so 60 remain; the second may turn 90 and has to stop after
  // those 60.
  RutaWaypoints::Girar(nodo, {1, 0, 0}, RutaWaypoints::Giro::Acotado, 30.0f, 1.0f);
  EXPECT_NEAR(engine::AngleBetween(nodo.Rotation(), engine::kIdentityRotation), 30.0f, 0.01f);
  RutaWaypoints::Girar(nodo, {1, 0, 0}, RutaWaypoints::Giro::Acotado, 90.0f, 1.0f);
  EXPECT_NEAR(engine::AngleBetween(nodo.Rotation(), engine::LookRotation({1, 0, 0})), 0.0f, 0.01f)
      << "the last step lands exactly on the direction";
}

TEST(ReglasDePaso, UnaDireccionNulaNoGira) {
  MundoDePrueba mundo;
  SceneNode& nodo = mundo.Motor().CreateNode("Nodo");
  // Starts away from the identity so that a reset of the rotation would show as well as a turn.
  nodo.SetEulerAngles({0, 20, 0});
  engine::Quat antes = nodo.Rotation();
  // The direction has no horizontal part and almost no length, so it gives no heading. Each of the
  // three turn rules has to leave the rotation exactly as it was.
  for (auto regla :
       {RutaWaypoints::Giro::Esferico, RutaWaypoints::Giro::Acotado, RutaWaypoints::Giro::Lineal})
    RutaWaypoints::Girar(nodo, {0, 1e-6f, 0}, regla, 100.0f, 1.0f);
  EXPECT_EQ(nodo.Rotation(), antes);
}

TEST(ReglasDePaso, TrasladarSePasaYAcercarseSeDetieneEnElObjetivo) {
  MundoDePrueba mundo;
  SceneNode& nodo = mundo.Motor().CreateNode("Nodo");
  // One step is 3 * 0.5 = 1.5 long while the target is only 1 away. Trasladar takes the full step
  // and ends at 1.5; AcercarHacia, below, ends at 1.
  RutaWaypoints::Mover(nodo, {1, 0, 0}, {1, 0, 0}, RutaWaypoints::Avance::Trasladar, 3.0f, 0.5f);
  EXPECT_NEAR(nodo.Position().x, 1.5f, 1e-5f);
  nodo.SetPosition({0, 0, 0});
  RutaWaypoints::Mover(nodo, {1, 0, 0}, {1, 0, 0}, RutaWaypoints::Avance::AcercarHacia, 3.0f, 0.5f);
  EXPECT_NEAR(nodo.Position().x, 1.0f, 1e-5f);
}

// --- loops and the last waypoint --------------------------------------------------------------

TEST(Bucle, ElAutoDaVueltasYGiraLasRuedas) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& coche = recorrido.Seguidor({0, 0, 0});
  SceneNode& rueda = mundo.Motor().CreateNode("rueda1", &coche);
  auto* seguidor = coche.Add<AutosWaypointsNivel2>();
  // This follower comes with 13 slots already in its route, so the test fills the slots one by one
  // below instead of assigning a whole route.
  ASSERT_EQ(seguidor->waypoints.size(), 13u);
  std::vector<Vec3> puntos;
  // The points lie on a circle of radius 2, 0.48 radians or about 0.95 units apart. The last one
  // is at 5.76 radians, so the gap back to the first is about as long as the others.
  for (int i = 0; i < 13; ++i)
    puntos.push_back({2.0f * std::cos(i * 0.48f), 0, 2.0f * std::sin(i * 0.48f)});
  auto ruta = recorrido.Ruta(puntos);
  for (int i = 0; i < 13; ++i) seguidor->waypoints[i] = ruta[i];
  auto indices = Observar<int>(mundo, 60 * 20, [&] { return seguidor->currentWaypointIndex; });
  // One round gives the 13 entries 0 to 12. Entries 13 and 14 then show the index wrapping to 0
  // and going on to 1.
  ASSERT_GE(indices.size(), 15u) << "went round at least once";
  EXPECT_EQ(indices[13], 0);
  EXPECT_EQ(indices[14], 1);
  // The test never hands the wheel to the follower; it is a child node with the name rueda1, and
  // its local rotation shows a spin apart from the car's own turning.
  EXPECT_GT(engine::AngleBetween(rueda.LocalRotation(), engine::kIdentityRotation), 1.0f);
}

TEST(Bucle, ElBusSeDetieneEnElUltimoYSigueApuntandoAlPrimero) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& bus = recorrido.Seguidor({0, 0.3f, 0});
  SceneNode& rueda = mundo.Motor().CreateNode("rueda3", &bus);
  auto* seguidor = bus.Add<BusWaypointsNivel2>();
  // The second waypoint lies higher: the bus stays at its own height.
  seguidor->waypoints = recorrido.Ruta({{0, 0, 6}, {6, 2, 6}});
  mundo.Segundos(6);
  // A speed of zero is the sign that the bus has stopped. The index has wrapped to 0 by then, so
  // the first waypoint is the target again.
  ASSERT_EQ(seguidor->speed, 0.0f);
  EXPECT_EQ(seguidor->currentWaypointIndex, 0);
  Vec3 parada = bus.Position();
  EXPECT_NEAR(parada.y, 0.3f, 1e-5f);
  engine::Quat ruedaAntes = rueda.LocalRotation();
  // Both ends of the direction are taken at height 0, so the angle measures heading only and the
  // 0.3 of the bus does not tilt it.
  float haciaElPrimeroAntes = engine::AngleBetween(
      bus.Rotation(), engine::LookRotation(Vec3{0, 0, 6} - Vec3{parada.x, 0, parada.z}));
  mundo.Segundos(1);
  EXPECT_EQ(bus.Position(), parada);
  float haciaElPrimero = engine::AngleBetween(
      bus.Rotation(), engine::LookRotation(Vec3{0, 0, 6} - Vec3{parada.x, 0, parada.z}));
  // The stop concerns only the position: during the extra second the bus still turns towards the
  // first waypoint, and its wheel still spins.
  EXPECT_LT(haciaElPrimero, haciaElPrimeroAntes);
  EXPECT_NE(rueda.LocalRotation(), ruedaAntes);
}

// --- the school bus of Level 5 ---------------------------------------------------------------

struct CasoBusNivel5 {
  std::string nombre;
  // False is the way to school, where arriving starts the change of scene; true is the way back.
  bool examenHecho;
  std::string escenaFinal;
};

class BusNivel5 : public testing::TestWithParam<CasoBusNivel5> {};

// On the way to school the bus leaves for Ubicacion through the fade 0.4 s after its last
// waypoint; with the history exam done (the way back) its arrival changes nothing.
TEST_P(BusNivel5, AlLlegarAlFinal) {
  ContenidoDePrueba contenido;
  // Both waypoints lie at height 3 while the bus has no position of its own and starts at height
  // 0, so the later height check would notice a climb.
  contenido.Escena("Ruta", R"({"nodes": [)" + NodosDelNucleo() + R"(,
    {"name": "W0", "position": [0, 3, 2]}, {"name": "W1", "position": [2, 3, 2]},
    {"name": "Bus", "components": [{"type": "BusWaypointsNivel5", "Ubicacion": "Escuela",
      "speed": 4, "rotationSpeed": 180, "waypoints": ["/W0", "/W1"]}]}]})");
  contenido.Escena("Escuela", R"({"nodes": [)" + NodosDelNucleo() + "]}");
  contenido.ListaDeEscenas({"Ruta", "Escuela"});
  MundoDePrueba mundo(contenido.Raiz());
  ASSERT_TRUE(mundo.Motor().LoadSceneNow("Ruta"));
  // Set after the scene is loaded, when the manager is there, and before the test runs any frames,
  // so the bus meets the flag on arrival.
  GameManager::gameManager->Mision12ExamenDeHistoriaVisible = GetParam().examenHecho;
  BusWaypointsNivel5* bus = BusWaypointsNivel5::busWaypointsNivel5.Get();
  ASSERT_NE(bus, nullptr);

  // The route is 4 units long at speed 4, so 5 seconds leave plenty of time. The limit turns a bus
  // that never arrives into a failed check instead of an endless loop.
  int frames = 0;
  while (bus->currentWaypointIndex < 2 && frames++ < 60 * 5) mundo.Frames(1);
  // With two waypoints an index of 2 is one past the last: this route does not wrap.
  ASSERT_EQ(bus->currentWaypointIndex, 2);
  EXPECT_NEAR(bus->Node().Position().y, 0.0f, 1e-5f) << "drives at its own height";
  // The two waits enclose the 0.4 second delay: at 0.3 the fade must have no destination yet, at
  // 0.5 it must have one unless the exam is done.
  mundo.Segundos(0.3);
  EXPECT_TRUE(FadeScript::fadeScript->UbicacionTeleport.empty());
  mundo.Segundos(0.2);
  EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, GetParam().examenHecho ? "" : "Escuela");
  Vec3 parada = bus->Node().Position();
  mundo.Frames(5);
  EXPECT_EQ(bus->Node().Position(), parada) << "the route is over";
  // Gives the fade time to finish and load the other scene. On the way back the same wait shows
  // that the first scene stays.
  mundo.Segundos(3);
  EXPECT_EQ(mundo.Escena(), GetParam().escenaFinal);
}

INSTANTIATE_TEST_SUITE_P(Seguidores, BusNivel5,
                         testing::Values(CasoBusNivel5{"DeIda", false, "Escuela"},
                                         CasoBusNivel5{"DeRegreso", true, "Ruta"}),
                         [](const auto& info) { return info.param.nombre; });

// --- an empty route: nobody moves, turns or spins ----------------------------------------------

struct CasoRutaVacia {
  std::string nombre;
  // Adds the follower under test to the node. A function is used because each case needs a
  // different component type.
  std::function<void(SceneNode&)> agregar;
};

class RutaVacia : public testing::TestWithParam<CasoRutaVacia> {};

TEST_P(RutaVacia, ElSeguidorSeQuedaQuieto) {
  MundoDePrueba mundo;
  SceneNode& nodo = mundo.Motor().CreateNode("Seguidor");
  // Position and rotation are both away from their defaults, so a follower that resets them fails
  // just like one that moves.
  nodo.SetPosition({1, 2, 3});
  nodo.SetEulerAngles({0, 30, 0});
  SceneNode& rueda = mundo.Motor().CreateNode("rueda1", &nodo);
  GetParam().agregar(nodo);
  // Read after the follower was added, so the comparison covers what happens while frames run.
  engine::Quat giro = nodo.Rotation();
  mundo.Segundos(2);
  EXPECT_EQ(nodo.Position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(nodo.Rotation(), giro);
  EXPECT_EQ(rueda.LocalRotation(), engine::kIdentityRotation);
}

// AutosWaypointsNivel2 has its route cleared because it starts with 13 slots; the other followers
// are used with the route they start with.
INSTANTIATE_TEST_SUITE_P(
    Seguidores, RutaVacia,
    testing::Values(
        CasoRutaVacia{"PersonasNivel2", [](SceneNode& n) { n.Add<PersonasWaypointsNivel2>(); }},
        CasoRutaVacia{"PersonasNivel18", [](SceneNode& n) { n.Add<PersonasWaypointsNivel18>(); }},
        CasoRutaVacia{"BusNivel2", [](SceneNode& n) { n.Add<BusWaypointsNivel2>(); }},
        CasoRutaVacia{"BusNivel5", [](SceneNode& n) { n.Add<BusWaypointsNivel5>(); }},
        CasoRutaVacia{"AutosNivel2",
                      [](SceneNode& n) { n.Add<AutosWaypointsNivel2>()->waypoints.clear(); }},
        CasoRutaVacia{"EstudiantesNivel6",
                      [](SceneNode& n) { n.Add<EstudiantesWaypointsNivel6>(); }},
        CasoRutaVacia{"Gallina", [](SceneNode& n) { n.Add<WaypointGallina>(); }},
        CasoRutaVacia{"AutoNivel19", [](SceneNode& n) { n.Add<AutoScriptNivel19>(); }},
        CasoRutaVacia{"RataNivel19", [](SceneNode& n) { n.Add<RataScriptNivel19>(); }}),
    [](const auto& info) { return info.param.nombre; });

// --- the walker of Level 18 that goes once ----------------------------------------------------

TEST(PersonasNivel18, SinDetenerseLlegaAlFinalYActivaLaZonaUnaVez) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& area = mundo.Motor().CreateNode("AreaPolisTePillan");
  // The zone starts switched off so that the follower's activation can be seen.
  area.SetActive(false);
  SceneNode& poli = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = poli.Add<PersonasWaypointsNivel18>();
  seguidor->NoSeDetiene = true;
  seguidor->waypoints = recorrido.Ruta({{0, 0.5f, 4}, {4, 0.5f, 4}, {4, 0.5f, 12}});

  int activaciones = 0;
  bool pausado = false;
  for (int i = 0; i < 60 * 12; ++i) {
    mundo.Frames(1);
    // Collected over all frames, because a pause that begins and ends during the walk would be
    // gone by the final checks.
    pausado = pausado || seguidor->isPaused;
    // The zone is switched off again after each sighting, so the count is of activations and not
    // of frames in which it is on.
    if (area.ActiveSelf()) {
      ++activaciones;
      area.SetActive(false);  // a second activation would show
    }
  }
  EXPECT_FALSE(pausado);
  EXPECT_TRUE(seguidor->hasReachedFinalWaypoint);
  // The index stays on the last waypoint, 2, instead of running past it or turning back.
  EXPECT_EQ(seguidor->currentWaypointIndex, 2);
  EXPECT_FALSE(seguidor->Enabled());
  EXPECT_EQ(activaciones, 1) << "the script switches itself off after activating the zone";
  // The marker is at height 0.5 and the walker ends at 0. Height is part of this distance, so a
  // walker that climbed to the marker would be 0.5 off and fail.
  EXPECT_LT(Distancia(poli.Position(), {4, 0, 12}), 0.1f) << "aimed below the marker";
}

TEST(PersonasNivel18, IdaYVueltaConPausas) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& persona = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = persona.Add<PersonasWaypointsNivel18>();
  // One waypoint far ahead keeps the walker on a straight way along z, so it still has ground to
  // cover after the pause.
  seguidor->waypoints = recorrido.Ruta({{0, 0.5f, 30}});
  bool sePauso = false;
  Vec3 alPausar{};
  // Stops at the first frame that shows a pause. The 6 seconds are one more than the longest wait
  // expected.
  for (int i = 0; i < 60 * 6 && !sePauso; ++i) {
    mundo.Frames(1);
    if (seguidor->isPaused) {
      sePauso = true;
      // Taken after the frame that began the pause, so any later step, however small, breaks the
      // exact comparison.
      alPausar = persona.Position();
    }
  }
  ASSERT_TRUE(sePauso) << "a pause comes within 3 to 5 s";
  mundo.Segundos(1.5);
  EXPECT_EQ(persona.Position(), alPausar) << "no step while paused";
  // Together with the 1.5 seconds above this is 3.5 seconds after the pause began; by then it must
  // be over and the walker further along z.
  mundo.Segundos(2);
  EXPECT_FALSE(seguidor->isPaused);
  EXPECT_GT(persona.Position().z, alPausar.z);
}

// --- the spy's car of Level 19 ----------------------------------------------------------------

TEST(AutoNivel19, CuatroWaypointsDejanAmbosAvisosYAbrenLaBurbuja) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  // The sound node has to exist at first, or its absence after the stop would prove nothing.
  mundo.Motor().CreateNode("SonidoMotorAndandoEspia");
  SceneNode& burbuja = mundo.Motor().CreateNode("BurbujaEspiaTexto");
  burbuja.SetActive(false);
  SceneNode& coche = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = coche.Add<AutoScriptNivel19>();
  seguidor->waypoints = recorrido.Ruta({{0, 0.5f, 5}, {5, 0.5f, 5}, {5, 0.5f, 10}, {0, 0.5f, 10}});
  // The static reference is already set by adding the component, before any frame has run.
  ASSERT_EQ(AutoScriptNivel19::autoScriptNivel19.Get(), seguidor);

  // Starts before the drive so that each message is recorded. The counts of exactly one below also
  // catch a message repeated on every frame.
  engine::log::LogCapture registro;
  // The follower ends the loop by switching itself off; the 30 seconds are only a limit for a car
  // that never arrives.
  for (int i = 0; i < 60 * 30 && seguidor->Enabled(); ++i) mundo.Frames(1);
  ASSERT_FALSE(seguidor->Enabled()) << "stops itself at waypoint 4";
  // Four waypoints have the indices 0 to 3, so 4 means that the route is used up.
  EXPECT_EQ(seguidor->currentWaypointIndex, 4);
  EXPECT_EQ(registro.Count("¡Solo queda un waypoint para brubuja texto!"), 1u);
  EXPECT_EQ(registro.Count("¡Has llegado al waypoint número 4!"), 1u);
  EXPECT_EQ(registro.Count("¡Se ha alcanzado el último waypoint!"), 1u);
  // The removal of the sound node is checked one frame after the stop. The bubble must still be
  // closed then, as its delay has barely begun.
  mundo.Frames(1);
  EXPECT_EQ(mundo.Contar("SonidoMotorAndandoEspia"), 0) << "the engine sound is gone";
  EXPECT_FALSE(burbuja.ActiveSelf());
  mundo.Segundos(0.55);
  EXPECT_TRUE(burbuja.ActiveSelf()) << "the bubble opens 0.5 s after the stop";

  // Switched on again it has nothing left to drive.
  Vec3 parada = coche.Position();
  // Speed is set again so that the car cannot be standing still merely because its speed is zero.
  seguidor->speed = 5;
  seguidor->SetEnabled(true);
  mundo.Segundos(1);
  EXPECT_EQ(coche.Position(), parada);
}

TEST(AutoNivel19, FrenaEnLasCurvas) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& coche = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = coche.Add<AutoScriptNivel19>();
  seguidor->rotationSpeed = 0;  // never turns, so the angle stays
  // With no height offset the markers are level with the car, so one lies exactly behind it and
  // the other exactly ahead.
  seguidor->waypointOffsetY = 0;
  seguidor->waypoints = recorrido.Ruta({{0, 0, -50}});
  mundo.Frames(2);
  float detras = Distancia(coche.Position(), {0, 0, 0});
  // Back to the origin, since both distances are measured from there.
  coche.SetPosition({0, 0, 0});
  seguidor->waypoints = recorrido.Ruta({{0, 0, 50}});
  mundo.Frames(2);
  float adelante = Distancia(coche.Position(), {0, 0, 0});
  // Two frames of 1/60 second each: a waypoint straight behind gives the minimum speed and one
  // straight ahead gives the full speed.
  EXPECT_NEAR(detras, 2 * seguidor->minSpeed / 60, 1e-4f);
  EXPECT_NEAR(adelante, 2 * seguidor->speed / 60, 1e-4f);
}

// --- rats: random waypoints and short stops ----------------------------------------------------

TEST(RataNivel19, VaDeWaypointEnWaypointAlAzar) {
  MundoDePrueba mundo;
  Recorrido recorrido(mundo);
  SceneNode& rata = recorrido.Seguidor({0, 0, 0});
  auto* seguidor = rata.Add<RataScriptNivel19>();
  seguidor->speed = 6;
  seguidor->rotationSpeed = 20;
  seguidor->waypoints = recorrido.Ruta({{1, 0.5f, 0}, {0, 0.5f, 1}, {-1, 0.5f, 0}});
  mundo.Frames(1);
  // A yaw between 25 and 65 degrees passes. The rat must therefore have begun to turn from 0
  // towards the first marker at 90, without getting there in one frame.
  EXPECT_NEAR(engine::AngleBetween(rata.Rotation(), engine::FromEuler({0, 45, 0})), 0.0f, 20.0f);
  auto indices = Observar<int>(mundo, 60 * 20, [&] { return seguidor->currentWaypointIndex; });
  // The choice is random, so no fixed order can be expected. Four entries mean at least three
  // changes of target, and each index has to lie within the route.
  EXPECT_GE(indices.size(), 4u);
  for (int indice : indices) EXPECT_TRUE(indice >= 0 && indice < 3) << indice;
}

}  // namespace
