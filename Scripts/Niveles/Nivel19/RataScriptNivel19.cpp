/*
 * Steps a rat towards randomly picked waypoints and halts it now and then. OnBegin picks the first
 * index and starts the pause sequence, while OnTick takes one step per frame and picks a new index
 * on arrival. The sequence and OnTick meet only in isPaused.
 */
#include "Scripts/Niveles/Nivel19/RataScriptNivel19.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameTime.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

namespace {
constexpr float kLlegada = 0.1f;
constexpr float kGuinadaInicial = 45.0f;
}  // namespace

void RataScriptNivel19::Describe(engine::ClassBuilder<RataScriptNivel19>& c) {
  c.Field("waypoints", &RataScriptNivel19::waypoints)
      .Field("speed", &RataScriptNivel19::speed)
      .Field("rotationSpeed", &RataScriptNivel19::rotationSpeed)
      .Field("waypointOffsetY", &RataScriptNivel19::waypointOffsetY)
      .Method("DetenerseAleatoriamente", &RataScriptNivel19::DetenerseAleatoriamente);
}
REGISTER_CLASS(RataScriptNivel19)

void RataScriptNivel19::OnBegin() {
  // With no route the rat keeps the heading it was placed with, and no pause sequence is started.
  if (waypoints.empty()) return;
  currentWaypointIndex =
      RutaWaypoints::IndiceAleatorio(Random(), static_cast<int>(waypoints.size()));
  Node().SetEulerAngles({0.0f, kGuinadaInicial, 0.0f});
  StartSequence(DetenerseAleatoriamente());
}

void RataScriptNivel19::OnTick() {
  // A pause skips the turn as well as the step and keeps the index, so the rat then goes on to the
  // same waypoint.
  if (isPaused) return;
  std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
  if (!waypoint) return;
  engine::Vec3 objetivo = *waypoint - engine::Vec3{0.0f, waypointOffsetY, 0.0f};
  float distancia =
      RutaWaypoints::Paso(Node(), objetivo, RutaWaypoints::Giro::Esferico, rotationSpeed,
                          RutaWaypoints::Avance::Trasladar, speed, Time().DeltaTime());
  if (distancia < kLlegada)
    currentWaypointIndex =
        RutaWaypoints::IndiceAleatorio(Random(), static_cast<int>(waypoints.size()));
}

engine::TimedSequence RataScriptNivel19::DetenerseAleatoriamente() {
  // Has no exit of its own: 4 to 9 seconds of running, then 0.4 to 0.9 standing, over and over.
  for (;;) {
    co_await engine::WaitSeconds(Random().Range(4.0f, 9.0f));
    isPaused = true;
    co_await engine::WaitSeconds(Random().Range(0.4f, 0.9f));
    isPaused = false;
  }
}
