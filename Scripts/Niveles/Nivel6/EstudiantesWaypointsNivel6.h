// EstudiantesWaypointsNivel6 walks a student of "Nivel6" round its route, turning smoothly
// toward each waypoint.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class EstudiantesWaypointsNivel6 : public engine::GameScript {
 public:
  RutaWaypoints::Ruta waypoints;
  float speed = 2.0f;
  float rotationSpeed = 2.0f;
  int currentWaypointIndex = 0;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<EstudiantesWaypointsNivel6>& c);
};
