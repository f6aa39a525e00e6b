// WaypointGallina is the hen of "Nivel2": it eats on the spot while its script is switched off
// and, once the hen trigger switches it on, runs round its route (it turns with its speed as the
// turning factor, so a faster hen also turns sharper).
#pragma once

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class WaypointGallina : public engine::GameScript {
 public:
  static engine::Ref<WaypointGallina> waypointGallina;

  engine::Ref<engine::AnimationController> _animator;
  RutaWaypoints::Ruta waypoints;
  float speed = 2.0f;
  int currentWaypointIndex = 0;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<WaypointGallina>& c);
};
