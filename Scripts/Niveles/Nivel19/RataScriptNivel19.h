// RataScriptNivel19 makes a rat of "Nivel19" scurry between random waypoints of its route (the
// same one may come twice), aimed waypointOffsetY below each marker, stopping short for a moment
// every few seconds. It starts on a random waypoint, facing a yaw of 45°.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class RataScriptNivel19 : public engine::GameScript {
 public:
  RutaWaypoints::Ruta waypoints;
  float speed = 2.0f;
  float rotationSpeed = 2.0f;
  float waypointOffsetY = 0.5f;
  int currentWaypointIndex = 0;
  bool isPaused = false;

  void OnBegin() override;
  void OnTick() override;

  engine::TimedSequence DetenerseAleatoriamente();

  static void Describe(engine::ClassBuilder<RataScriptNivel19>& c);
};
