/*
 * OnCreate puts the hen in its eating pose, OnBegin switches the animation to running, and OnTick
 * then moves it one step per frame. currentWaypointIndex is the only state of the route: it moves
 * on when the distance returned by the step falls below 0.1, and goes round to the start after the
 * last waypoint.
 */
#include "Scripts/Niveles/Nivel2/WaypointGallina.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneNode.h"

engine::Ref<WaypointGallina> WaypointGallina::waypointGallina;

namespace {
constexpr float kLlegada = 0.1f;
}

void WaypointGallina::Describe(engine::ClassBuilder<WaypointGallina>& c) {
  c.Static("waypointGallina", &WaypointGallina::waypointGallina)
      .Field("waypoints", &WaypointGallina::waypoints)
      .Field("speed", &WaypointGallina::speed);
}
REGISTER_CLASS(WaypointGallina)

void WaypointGallina::OnCreate() {
  waypointGallina = this;
  _animator = Node().Get<engine::AnimationController>();
  if (_animator) {
    _animator->SetBool("Eat_b", true);
    _animator->SetFloat("Speed_f", 0.0f);
  }
}

void WaypointGallina::OnBegin() {
  if (_animator) {
    _animator->SetBool("Eat_b", false);
    _animator->SetFloat("Speed_f", 1.0f);
  }
}

void WaypointGallina::OnTick() {
  std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
  // With no position for the current index the hen stays where it is; the index does not move on
  // either, so a missing waypoint is not skipped.
  if (!waypoint) return;
  float distancia =
      RutaWaypoints::Paso(Node(), *waypoint, RutaWaypoints::Giro::Esferico, speed,
                          RutaWaypoints::Avance::Trasladar, speed, Time().DeltaTime());
  if (distancia < kLlegada)
    currentWaypointIndex =
        RutaWaypoints::SiguienteEnBucle(currentWaypointIndex, static_cast<int>(waypoints.size()));
}
