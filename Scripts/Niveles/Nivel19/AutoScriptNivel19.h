// AutoScriptNivel19 drives the spy's car in the opening cinematic of "Nivel19". It aims
// waypointOffsetY below each marker, turns with a linear blend and slows in turns: full speed
// straight ahead, minSpeed with the waypoint right behind it. Arriving at waypoint 3 the
// cinematic camera plays "Enfoca"; at 4 the engine sound goes, the car stops (the script
// switches itself off) and the spy's speech bubble opens 0.5 s later. The level manager
// switches it on again with a lower speed to drive the rest of the route, where it stands.
//
// The engine sound and the bubble are the level's nodes named "SonidoMotorAndandoEspia" and
// "BurbujaEspiaTexto", found by name (active or not) when they are needed.
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class AutoScriptNivel19 : public engine::GameScript {
 public:
  static constexpr const char* kSonidoMotorAndandoEspia = "SonidoMotorAndandoEspia";
  static constexpr const char* kBurbujaEspiaTexto = "BurbujaEspiaTexto";
  static engine::Ref<AutoScriptNivel19> autoScriptNivel19;

  engine::Ref<AutoScriptNivel19> _autoScriptNivel19;
  RutaWaypoints::Ruta waypoints;
  float speed = 10.0f;
  float minSpeed = 0.5f;
  float rotationSpeed = 0.5f;
  float waypointOffsetY = 0.5f;
  engine::Ref<engine::AnimationController> Camara;
  int currentWaypointIndex = 0;

  void OnCreate() override;
  void OnTick() override;

  engine::TimedSequence TiempoActivarPlayer();

  static void Describe(engine::ClassBuilder<AutoScriptNivel19>& c);

 private:
  // speed straight ahead, easing down to minSpeed as the target falls behind.
  float VelocidadEnCurva(engine::Vec3 direccion) const;
  void AlLlegar();
};
