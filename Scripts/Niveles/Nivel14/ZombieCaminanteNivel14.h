// ZombieCaminanteNivel14 is the harmless zombie of "Nivel14": it walks for ever from one waypoint
// of its route to another chosen at random, turning smoothly toward where it walks, until it is
// shot dead. Guns send its node "QuitaSalud" (it carries the tag "Enemy"); each hit flashes the
// body with the hit material for a moment, and the last one plays a death animation, drops the
// tag and the collision box and reports the kill to the level manager.
//
// A waypoint's target is the foot of its marker: the marker's position lowered by half its local
// height scale, so a marker placed standing on the ground leads the zombie along that ground.
#pragma once

#include <memory>
#include <vector>

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class AnimationController;
class BoxCollider;
class Material;
class MeshRenderer;
}  // namespace engine

class ZombieCaminanteNivel14 : public engine::GameScript {
 public:
  engine::Ref<ZombieCaminanteNivel14> _zombieCaminanteNivel14;
  engine::Ref<engine::AnimationController> _animator;
  engine::Ref<engine::BoxCollider> _boxCollider;
  float Salud = 0.0f;
  float Velocidad = 0.0f;  // units per second
  float VelocidadDeRotacion = 0.0f;
  engine::Ref<engine::MeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<const engine::Material> MaterialColor;
  std::vector<std::shared_ptr<const engine::Material>> materialesOriginales;
  int currentWaypointIndex = 0;
  RutaWaypoints::Ruta waypoints;
  engine::SequenceHandle CoroutineTiempoRestaurarMateriales;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  // One gun hit: one point of health.
  void QuitaSalud();

  static void Describe(engine::ClassBuilder<ZombieCaminanteNivel14>& c);

 private:
  std::optional<engine::Vec3> Objetivo(int indice) const;
  void ElegirOtroWaypoint();
  void Morir();
  void Destellar();
  engine::TimedSequence TiempoRestaurarMateriales();
};
