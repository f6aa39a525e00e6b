// PersonasWaypointsNivel18 walks a pedestrian or a police officer of "Nivel18" along its route,
// aimed waypointOffsetY below each marker. Normally it goes back and forth and stops for a
// breath every few seconds (PauseRoutine). With NoSeDetiene it walks the route once without
// pauses; at its end it idles, activates the police's catch zone and switches itself off.
//
// The catch zone is the level's node named "AreaPolisTePillan", found by name (active or not)
// when the end is reached, so the walker needs nothing else from the level manager.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class PersonasWaypointsNivel18 : public engine::GameScript {
 public:
  static constexpr const char* kAreaPolisTePillan = "AreaPolisTePillan";

  engine::Ref<PersonasWaypointsNivel18> _personasWaypointsNivel18;
  engine::Ref<engine::AnimationController> _animator;
  RutaWaypoints::Ruta waypoints;
  float speed = 2.0f;
  float rotationSpeed = 2.0f;
  float waypointOffsetY = 0.5f;
  bool NoSeDetiene = false;
  int currentWaypointIndex = 0;
  bool movingForward = true;
  bool isPaused = false;
  bool hasReachedFinalWaypoint = false;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  engine::TimedSequence PauseRoutine();

  static void Describe(engine::ClassBuilder<PersonasWaypointsNivel18>& c);

 private:
  void TerminarRecorrido();
  void AvanzarIndice();
  void Reproducir(const char* estado);
};
