/*
 * Moves a student one step per tick toward the current waypoint and picks the next one on arrival,
 * looping back to the start after the last.
 */
#include "Scripts/Niveles/Nivel6/EstudiantesWaypointsNivel6.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"

namespace {
constexpr float kLlegada = 0.1f;
}

void EstudiantesWaypointsNivel6::Describe(engine::ClassBuilder<EstudiantesWaypointsNivel6>& c) {
  c.Field("waypoints", &EstudiantesWaypointsNivel6::waypoints)
      .Field("speed", &EstudiantesWaypointsNivel6::speed)
      .Field("rotationSpeed", &EstudiantesWaypointsNivel6::rotationSpeed);
}
REGISTER_CLASS(EstudiantesWaypointsNivel6)

void EstudiantesWaypointsNivel6::OnTick() {
  std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
  // Without a position for this index the student stands still and the index is kept, so the same
  // waypoint is tried again next tick.
  if (!waypoint) return;
  float distancia =
      RutaWaypoints::Paso(Node(), *waypoint, RutaWaypoints::Giro::Esferico, rotationSpeed,
                          RutaWaypoints::Avance::Trasladar, speed, Time().DeltaTime());
  // A tolerance instead of equality: a step need not land exactly on the waypoint for the route to
  // go on.
  if (distancia < kLlegada)
    currentWaypointIndex =
        RutaWaypoints::SiguienteEnBucle(currentWaypointIndex, static_cast<int>(waypoints.size()));
}
