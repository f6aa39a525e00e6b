// BusWaypointsNivel2 drives the school bus away from the farm in "Nivel2" once the boarding
// trigger switches it on: it turns smoothly toward each waypoint, drives on the level of its
// starting height and spins its wheels. Reaching the last waypoint it stops (speed 0) and aims
// at the first one again, wheels still turning, until the scene changes.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BusWaypointsNivel2 : public engine::GameScript {
 public:
  RutaWaypoints::Ruta waypoints;
  float speed = 6.0f;
  float rotationSpeed = 1.5f;
  int currentWaypointIndex = 0;
  RutaWaypoints::Ruedas ruedas;  // rueda1 … rueda4
  float velocidadRotacion = 500.0f;
  float yInicial = 0.0f;

  void OnCreate() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<BusWaypointsNivel2>& c);
};
