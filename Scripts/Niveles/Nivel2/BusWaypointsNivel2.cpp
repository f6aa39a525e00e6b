/*
 * Each tick turns the bus toward the current waypoint, moves it, restores the height stored by
 * OnCreate and only then tests for arrival. The index and speed carry the route's state from tick
 * to tick.
 */
#include "Scripts/Niveles/Nivel2/BusWaypointsNivel2.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"

namespace {
constexpr float kLlegada = 0.1f;
const engine::Vec3 kEjeRuedas{0.0f, 0.0f, -1.0f};
}  // namespace

void BusWaypointsNivel2::Describe(engine::ClassBuilder<BusWaypointsNivel2>& c) {
  c.Field("waypoints", &BusWaypointsNivel2::waypoints)
      .Field("speed", &BusWaypointsNivel2::speed)
      .Field("rotationSpeed", &BusWaypointsNivel2::rotationSpeed);
}
REGISTER_CLASS(BusWaypointsNivel2)

void BusWaypointsNivel2::OnCreate() {
  ruedas = RutaWaypoints::BuscarRuedas(Node());
  yInicial = Node().Position().y;
}

void BusWaypointsNivel2::OnTick() {
  if (waypoints.empty()) return;
  float dt = Time().DeltaTime();
  engine::SceneNode& bus = Node();
  if (std::optional<engine::Vec3> waypoint =
          RutaWaypoints::Posicion(waypoints, currentWaypointIndex)) {
    engine::Vec3 direccion = *waypoint - bus.Position();
    // Flattened so that a waypoint placed higher or lower than the bus does not tilt it.
    direccion.y = 0.0f;
    RutaWaypoints::Girar(bus, direccion, RutaWaypoints::Giro::Esferico, rotationSpeed, dt);
    RutaWaypoints::Mover(bus, *waypoint, direccion, RutaWaypoints::Avance::Trasladar, speed, dt);
    engine::Vec3 posicion = bus.Position();
    bus.SetPosition({posicion.x, yInicial, posicion.z});
    if (RutaWaypoints::DistanciaHorizontal(bus.Position(), *waypoint) < kLlegada) {
      int cantidad = static_cast<int>(waypoints.size());
      // Tested before the index moves on: with 4 waypoints, arriving at index 3 sets the speed to
      // 0, and the index then wraps to 0.
      if (currentWaypointIndex == cantidad - 1) speed = 0.0f;
      currentWaypointIndex = RutaWaypoints::SiguienteEnBucle(currentWaypointIndex, cantidad);
    }
  }
  // Outside the waypoint test, so the wheels turn even while the current waypoint gives no
  // position.
  RutaWaypoints::GirarRuedas(ruedas, kEjeRuedas, velocidadRotacion, dt);
}
