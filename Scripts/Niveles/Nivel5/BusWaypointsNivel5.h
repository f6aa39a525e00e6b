// BusWaypointsNivel5 drives the school bus of "Nivel5" along its route at its own height,
// turning at most rotationSpeed degrees per second and spinning its wheels. When the last
// waypoint is reached it calls ElObjetoLlegoAlUltimoWaipoint and stands still from then on.
// On the way to school that leaves, 0.4 s later, for the scene named by Ubicacion; on the way
// back (history exam done) the level manager changes the scene itself. The level manager swaps
// in the return route (waypointsRegreso) while the script is switched off.
#pragma once

#include <string>

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BusWaypointsNivel5 : public engine::GameScript {
 public:
  static engine::Ref<BusWaypointsNivel5> busWaypointsNivel5;

  std::string Ubicacion;
  RutaWaypoints::Ruta waypoints;
  RutaWaypoints::Ruta waypointsRegreso;
  float speed = 2.0f;
  float rotationSpeed = 2.0f;
  int currentWaypointIndex = 0;
  RutaWaypoints::Ruedas ruedas;  // rueda1 … rueda4
  float velocidadRotacion = 500.0f;

  void OnCreate() override;
  void OnTick() override;

  void ElObjetoLlegoAlUltimoWaipoint();
  engine::TimedSequence TiempoCambiarNivel();

  static void Describe(engine::ClassBuilder<BusWaypointsNivel5>& c);
};
