/*
 * Each tick turns the car towards the current marker, moves it at a speed that depends on how well
 * it faces that marker, and then checks for arrival. An arrival first raises currentWaypointIndex
 * and then calls AlLlegar, which triggers the camera, the stop and the bubble by the new value.
 * The index survives the script being switched off, so switching it on again resumes the route.
 */
#include "Scripts/Niveles/Nivel19/AutoScriptNivel19.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

engine::Ref<AutoScriptNivel19> AutoScriptNivel19::autoScriptNivel19;

namespace {
constexpr float kLlegada = 0.1f;
constexpr double kEsperaBurbuja = 0.5;
// Compared with the index after it has been raised: 3 means that markers 0, 1 and 2 are behind the
// car.
constexpr int kWaypointEnfoque = 3;
constexpr int kWaypointParada = 4;

// Degrees between two directions; 0 when either is (nearly) zero.
float Angulo(engine::Vec3 a, engine::Vec3 b) {
  float longitudes = glm::length(a) * glm::length(b);
  // Keeps the division below away from zero.
  if (longitudes < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
  float coseno = std::clamp(glm::dot(a, b) / longitudes, -1.0f, 1.0f);
  return glm::degrees(std::acos(coseno));
}
}  // namespace

void AutoScriptNivel19::Describe(engine::ClassBuilder<AutoScriptNivel19>& c) {
  c.Static("autoScriptNivel19", &AutoScriptNivel19::autoScriptNivel19)
      .Field("waypoints", &AutoScriptNivel19::waypoints)
      .Field("speed", &AutoScriptNivel19::speed)
      .Field("minSpeed", &AutoScriptNivel19::minSpeed)
      .Field("rotationSpeed", &AutoScriptNivel19::rotationSpeed)
      .Field("waypointOffsetY", &AutoScriptNivel19::waypointOffsetY)
      .Field("Camara", &AutoScriptNivel19::Camara)
      .Method("TiempoActivarPlayer", &AutoScriptNivel19::TiempoActivarPlayer);
}
REGISTER_CLASS(AutoScriptNivel19)

void AutoScriptNivel19::OnCreate() {
  autoScriptNivel19 = this;
  _autoScriptNivel19 = this;
}

void AutoScriptNivel19::OnTick() {
  int cantidad = static_cast<int>(waypoints.size());
  // After the last marker the index equals the count, and the car rests here for good.
  if (cantidad == 0 || currentWaypointIndex >= cantidad) return;
  std::optional<engine::Vec3> waypoint = RutaWaypoints::Posicion(waypoints, currentWaypointIndex);
  if (!waypoint) return;
  engine::SceneNode& auto_ = Node();
  float dt = Time().DeltaTime();
  engine::Vec3 objetivo = *waypoint - engine::Vec3{0.0f, waypointOffsetY, 0.0f};
  engine::Vec3 direccion = objetivo - auto_.Position();
  // The turn comes before the move because VelocidadEnCurva reads Forward(), so the speed follows
  // the heading the car has just taken.
  RutaWaypoints::Girar(auto_, direccion, RutaWaypoints::Giro::Lineal, rotationSpeed, dt);
  RutaWaypoints::Mover(auto_, objetivo, direccion, RutaWaypoints::Avance::Trasladar,
                       VelocidadEnCurva(direccion), dt);
  // Measured afresh, since direccion still holds the offset from before the move.
  if (glm::length(objetivo - auto_.Position()) < kLlegada) {
    ++currentWaypointIndex;
    AlLlegar();
  }
}

float AutoScriptNivel19::VelocidadEnCurva(engine::Vec3 direccion) const {
  float angulo = Angulo(Node().Forward(), RutaWaypoints::Normalizar(direccion));
  // With speed 10 and minSpeed 0.5, an angle of 0 degrees gives 10, 90 gives 5.25 and 180 gives
  // 0.5.
  return minSpeed + (speed - minSpeed) * std::clamp(1.0f - angulo / 180.0f, 0.0f, 1.0f);
}

void AutoScriptNivel19::AlLlegar() {
  if (currentWaypointIndex == kWaypointEnfoque) {
    engine::log::Info("¡Solo queda un waypoint para brubuja texto!");
    if (Camara) Camara->Play("Enfoca");
  }
  if (currentWaypointIndex == kWaypointParada) {
    engine::log::Info("¡Has llegado al waypoint número 4!");
    if (engine::SceneNode* motor = GetEngine().FindNode(kSonidoMotorAndandoEspia, true))
      Destroy(motor);
    // The index is already 4 here and only grows, so when the script is switched on again the car
    // heads for marker 4 without stopping a second time.
    if (_autoScriptNivel19) _autoScriptNivel19->SetEnabled(false);
    StartSequence(TiempoActivarPlayer());
  }
  // A separate test, not an else: on a route of four markers the stop and the end fall on the same
  // arrival.
  if (currentWaypointIndex == static_cast<int>(waypoints.size()))
    engine::log::Info("¡Se ha alcanzado el último waypoint!");
}

engine::TimedSequence AutoScriptNivel19::TiempoActivarPlayer() {
  co_await engine::WaitSeconds(kEsperaBurbuja);
  if (engine::SceneNode* burbuja = GetEngine().FindNode(kBurbujaEspiaTexto, true))
    burbuja->SetActive(true);
}
