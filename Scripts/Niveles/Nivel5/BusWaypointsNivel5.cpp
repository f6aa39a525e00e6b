/*
 * Steps the bus toward one waypoint at a time and reports when the last is reached. OnTick
 * advances currentWaypointIndex on each arrival, and ElObjetoLlegoAlUltimoWaipoint then either
 * starts the delayed scene change or leaves it to the level manager. Replacing the waypoints does
 * not reset the index, so a new route is followed from its first point only if the swap happens
 * while the index is still 0.
 */
#include "Scripts/Niveles/Nivel5/BusWaypointsNivel5.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"

engine::Ref<BusWaypointsNivel5> BusWaypointsNivel5::busWaypointsNivel5;

namespace {
constexpr float kLlegada = 0.1f;
constexpr double kEsperaCambioDeNivel = 0.4;
const engine::Vec3 kEjeRuedas{0.0f, 0.0f, -1.0f};
}  // namespace

void BusWaypointsNivel5::Describe(engine::ClassBuilder<BusWaypointsNivel5>& c) {
  c.Static("busWaypointsNivel5", &BusWaypointsNivel5::busWaypointsNivel5)
      .Field("Ubicacion", &BusWaypointsNivel5::Ubicacion)
      .Field("waypoints", &BusWaypointsNivel5::waypoints)
      .Field("waypointsRegreso", &BusWaypointsNivel5::waypointsRegreso)
      .Field("speed", &BusWaypointsNivel5::speed)
      .Field("rotationSpeed", &BusWaypointsNivel5::rotationSpeed)
      .Method("ElObjetoLlegoAlUltimoWaipoint", &BusWaypointsNivel5::ElObjetoLlegoAlUltimoWaipoint)
      .Method("TiempoCambiarNivel", &BusWaypointsNivel5::TiempoCambiarNivel);
}
REGISTER_CLASS(BusWaypointsNivel5)

void BusWaypointsNivel5::OnCreate() {
  busWaypointsNivel5 = this;
  ruedas = RutaWaypoints::BuscarRuedas(Node());
}

void BusWaypointsNivel5::OnTick() {
  int cantidad = static_cast<int>(waypoints.size());
  // After the last arrival the index equals the size, so later ticks end here: the wheels stop as
  // well and the arrival is not reported twice.
  if (cantidad == 0 || currentWaypointIndex >= cantidad) return;
  float dt = Time().DeltaTime();
  engine::SceneNode& bus = Node();
  if (std::optional<engine::Vec3> waypoint =
          RutaWaypoints::Posicion(waypoints, currentWaypointIndex)) {
    // Taking the height from the bus makes the distance purely horizontal. Otherwise a waypoint
    // 0.5 above the bus could never come within the 0.1 arrival limit without lifting it.
    engine::Vec3 objetivo{waypoint->x, bus.Position().y, waypoint->z};
    float distancia =
        RutaWaypoints::Paso(bus, objetivo, RutaWaypoints::Giro::Acotado, rotationSpeed,
                            RutaWaypoints::Avance::AcercarHacia, speed, dt);
    // The index goes up only when the distance test passes. With three waypoints, arriving at
    // index 2 makes it 3, which equals cantidad and ends the route.
    if (distancia < kLlegada && ++currentWaypointIndex == cantidad) ElObjetoLlegoAlUltimoWaipoint();
  }
  RutaWaypoints::GirarRuedas(ruedas, kEjeRuedas, velocidadRotacion, dt);
}

void BusWaypointsNivel5::ElObjetoLlegoAlUltimoWaipoint() {
  // A visible history exam mission means the return trip, where Nivel5Manager changes the scene on
  // its own timer.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision12ExamenDeHistoriaVisible)) return;
  StartSequence(TiempoCambiarNivel());
}

engine::TimedSequence BusWaypointsNivel5::TiempoCambiarNivel() {
  co_await engine::WaitSeconds(kEsperaCambioDeNivel);
  ConvencionesNivel::CambiarDeEscena(Ubicacion);
}
