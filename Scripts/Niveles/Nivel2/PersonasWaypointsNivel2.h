// PersonasWaypointsNivel2 walks a person (in "Nivel2", and the spy in "Nivel17") back and forth
// along its route: it keeps the height it had when it took each waypoint, turns smoothly toward
// it and steps straight at it until it stands within 0.05 of it (horizontally). The walk is a
// sequence started at OnBegin when the route is not empty; it holds still while the script is
// switched off.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class PersonasWaypointsNivel2 : public engine::GameScript {
 public:
  engine::Ref<engine::AnimationController> _animator;
  RutaWaypoints::Ruta waypoints;
  float speed = 2.0f;
  float rotationSpeed = 2.0f;
  int currentWaypointIndex = 0;
  bool movingForward = true;

  void OnCreate() override;
  void OnBegin() override;

  engine::TimedSequence FollowWaypoints();

  static void Describe(engine::ClassBuilder<PersonasWaypointsNivel2>& c);
};
