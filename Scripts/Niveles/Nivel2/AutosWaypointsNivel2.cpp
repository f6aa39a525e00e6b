#include "Scripts/Niveles/Nivel2/AutosWaypointsNivel2.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"

namespace {
constexpr float kLlegada = 0.1f;
const engine::Vec3 kEjeRuedas{1.0f, 0.0f, 0.0f};
}  // namespace

void AutosWaypointsNivel2::Describe(engine::ClassBuilder<AutosWaypointsNivel2>& c) {
  c.Field("waypoints", &AutosWaypointsNivel2::waypoints);
}
REGISTER_CLASS(AutosWaypointsNivel2)

void AutosWaypointsNivel2::OnCreate() {
  ruedas = RutaWaypoints::BuscarRuedas(Node());
}

void AutosWaypointsNivel2::OnTick() {
  if (waypoints.empty()) return;
  float dt = Time().DeltaTime();
  if (std::optional<engine::Vec3> waypoint =
          RutaWaypoints::Posicion(waypoints, currentWaypointIndex)) {
    float distancia =
        RutaWaypoints::Paso(Node(), *waypoint, RutaWaypoints::Giro::Esferico, rotationSpeed,
                            RutaWaypoints::Avance::Trasladar, speed, dt);
    if (distancia < kLlegada)
      currentWaypointIndex =
          RutaWaypoints::SiguienteEnBucle(currentWaypointIndex, static_cast<int>(waypoints.size()));
  }
  RutaWaypoints::GirarRuedas(ruedas, kEjeRuedas, velocidadRotacion, dt);
}
