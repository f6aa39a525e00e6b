/*
 * Drives a car from waypoint to waypoint and also builds such cars for the spawners. OnCreate
 * gathers the wheels of the node, and OnTick steps towards the current waypoint, moves the index
 * on at arrival and spins the wheels. CrearAuto puts this script on a new car only when its model
 * has none.
 */
#include "Scripts/Niveles/Nivel2/AutosWaypointsNivel2.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/RandomSource.h"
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
  // The spin follows velocidadRotacion and not speed, so a change to one calls for a matching
  // change to the other.
  RutaWaypoints::GirarRuedas(ruedas, kEjeRuedas, velocidadRotacion, dt);
}

engine::SceneNode* AutosWaypointsNivel2::CrearAuto(engine::GameScript& creador,
                                                   const std::vector<engine::TemplateRef>& autos,
                                                   const RutaWaypoints::Ruta& ruta,
                                                   engine::Vec3 posicion, engine::Quat rotacion) {
  if (autos.empty()) return nullptr;
  const engine::TemplateRef& modelo =
      autos[creador.Random().Range(0, static_cast<int>(autos.size()))];
  engine::SceneNode* coche = creador.Instantiate(modelo, posicion, rotacion);
  // A failed creation is returned as null, and a model with its own follower keeps the route it
  // came with.
  if (!coche || coche->Get<AutosWaypointsNivel2>()) return coche;
  auto* seguidor = coche->Add<AutosWaypointsNivel2>();
  // Copies up to the shorter length: a route of 5 fills entries 0 to 4 of the 13, and of a route
  // of 20 only the first 13 are used.
  size_t puntos = std::min(ruta.size(), seguidor->waypoints.size());
  for (size_t i = 0; i < puntos; ++i) seguidor->waypoints[i] = ruta[i];
  return coche;
}
