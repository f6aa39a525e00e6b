/*
 * Moves a character one step per frame along its route, in one of two modes chosen by NoSeDetiene.
 * Without it, the endless PauseRoutine started in OnBegin flips isPaused, and OnTick skips its
 * step while that is set. With it, the index stops at the last marker and hasReachedFinalWaypoint
 * makes the next tick run TerminarRecorrido instead of a step.
 */
#include "Scripts/Niveles/Nivel18/PersonasWaypointsNivel18.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

namespace {
// Compared with the distance that Paso returns; below it the marker counts as reached.
constexpr float kLlegada = 0.1f;
}

void PersonasWaypointsNivel18::Describe(engine::ClassBuilder<PersonasWaypointsNivel18>& c) {
  c.Field("waypoints", &PersonasWaypointsNivel18::waypoints)
      .Field("speed", &PersonasWaypointsNivel18::speed)
      .Field("rotationSpeed", &PersonasWaypointsNivel18::rotationSpeed)
      .Field("waypointOffsetY", &PersonasWaypointsNivel18::waypointOffsetY)
      .Field("NoSeDetiene", &PersonasWaypointsNivel18::NoSeDetiene)
      .Method("PauseRoutine", &PersonasWaypointsNivel18::PauseRoutine);
}
REGISTER_CLASS(PersonasWaypointsNivel18)

void PersonasWaypointsNivel18::OnCreate() {
  _personasWaypointsNivel18 = this;
  _animator = Node().Get<engine::AnimationController>();
}

void PersonasWaypointsNivel18::OnBegin() {
  if (_animator)
    _animator->SetEnabled(true);
  else
    engine::log::Info("Un Waypoint no tiene animator, si no lo necesita solo ignorar");
  // A walker with NoSeDetiene gets no routine, so nothing here pauses it or changes its animation
  // before the end of the route.
  if (!NoSeDetiene) StartSequence(PauseRoutine());
}

void PersonasWaypointsNivel18::OnTick() {
  // AvanzarIndice sets this flag after the last step, so the ending runs one tick after the
  // arrival. It switches the script off, which keeps it from running every frame.
  if (hasReachedFinalWaypoint) {
    TerminarRecorrido();
    return;
  }
  if (waypoints.empty() || (isPaused && !NoSeDetiene)) return;
  std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
  // Without a position for this marker the walker stands still and keeps its index, so the same
  // marker is tried again next tick.
  if (!waypoint) return;
  engine::Vec3 objetivo = *waypoint - engine::Vec3{0.0f, waypointOffsetY, 0.0f};
  float distancia =
      RutaWaypoints::Paso(Node(), objetivo, RutaWaypoints::Giro::Esferico, rotationSpeed,
                          RutaWaypoints::Avance::Trasladar, speed, Time().DeltaTime());
  if (distancia < kLlegada) AvanzarIndice();
}

void PersonasWaypointsNivel18::AvanzarIndice() {
  int cantidad = static_cast<int>(waypoints.size());
  if (!NoSeDetiene) {
    RutaWaypoints::AvanzarIdaYVuelta(currentWaypointIndex, movingForward, cantidad);
    return;
  }
  // With 4 markers, arriving at index 3 raises it to 4; it is put back to 3 so that it remains a
  // valid index.
  if (++currentWaypointIndex >= cantidad) {
    currentWaypointIndex = cantidad - 1;
    hasReachedFinalWaypoint = true;
  }
}

void PersonasWaypointsNivel18::TerminarRecorrido() {
  Reproducir("Breathing Idle");
  if (engine::SceneNode* area = GetEngine().FindNode(kAreaPolisTePillan, true))
    area->SetActive(true);
  if (_personasWaypointsNivel18) _personasWaypointsNivel18->SetEnabled(false);
}

engine::TimedSequence PersonasWaypointsNivel18::PauseRoutine() {
  for (;;) {
    // Walks 3 to 5 s, then stands 2 to 3 s, so a full cycle takes between 5 and 8 s.
    co_await engine::WaitSeconds(Random().Range(3.0f, 5.0f));
    isPaused = true;
    Reproducir("Breathing Idle");
    co_await engine::WaitSeconds(Random().Range(2.0f, 3.0f));
    isPaused = false;
    Reproducir("Walking");
  }
}

void PersonasWaypointsNivel18::Reproducir(const char* estado) {
  if (_animator) _animator->Play(estado);
}
