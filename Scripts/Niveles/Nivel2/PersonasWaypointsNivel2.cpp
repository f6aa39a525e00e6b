/*
 * Walks a person along its waypoints in one endless sequence that OnBegin starts, with the index
 * and direction kept in the object between legs. Each leg moves a step per frame until the target
 * is within reach, then picks the next waypoint.
 */
#include "Scripts/Niveles/Nivel2/PersonasWaypointsNivel2.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

namespace {
constexpr float kLlegada = 0.05f;
}

void PersonasWaypointsNivel2::Describe(engine::ClassBuilder<PersonasWaypointsNivel2>& c) {
  c.Field("waypoints", &PersonasWaypointsNivel2::waypoints)
      .Field("speed", &PersonasWaypointsNivel2::speed)
      .Field("rotationSpeed", &PersonasWaypointsNivel2::rotationSpeed)
      .Method("FollowWaypoints", &PersonasWaypointsNivel2::FollowWaypoints);
}
REGISTER_CLASS(PersonasWaypointsNivel2)

void PersonasWaypointsNivel2::OnCreate() {
  _animator = Node().Get<engine::AnimationController>();
}

void PersonasWaypointsNivel2::OnBegin() {
  if (_animator)
    _animator->SetEnabled(true);
  else
    engine::log::Info("Un Waypoint no tiene animator, si no lo necesita solo ignorar");
  if (!waypoints.empty()) StartSequence(FollowWaypoints());
}

engine::TimedSequence PersonasWaypointsNivel2::FollowWaypoints() {
  engine::SceneNode& nodo = Node();
  for (;;) {
    std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
    if (!waypoint) {
      // Without this wait, a missing waypoint would make the loop spin forever inside one frame.
      co_await engine::WaitFrame();
      continue;
    }
    // Read again for each leg and held throughout it, so waypoint heights are ignored.
    float y0 = nodo.Position().y;
    engine::Vec3 objetivo{waypoint->x, y0, waypoint->z};
    while (RutaWaypoints::DistanciaHorizontal(nodo.Position(), objetivo) > kLlegada) {
      // Disabling the script pauses the walk, but the sequence lives on and resumes the same leg.
      if (Enabled()) {
        float dt = Time().DeltaTime();
        RutaWaypoints::Paso(nodo, objetivo, RutaWaypoints::Giro::Esferico, rotationSpeed,
                            RutaWaypoints::Avance::AcercarHacia, speed, dt);
        engine::Vec3 posicion = nodo.Position();
        nodo.SetPosition({posicion.x, y0, posicion.z});
      }
      co_await engine::WaitFrame();
    }
    RutaWaypoints::AvanzarIdaYVuelta(currentWaypointIndex, movingForward,
                                     static_cast<int>(waypoints.size()));
    // Guarantees a pause per leg even when the next waypoint is already within 0.05 and the inner
    // loop never runs.
    co_await engine::WaitFrame();
  }
}
