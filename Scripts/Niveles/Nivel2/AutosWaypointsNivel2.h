// AutosWaypointsNivel2 drives a traffic car round its route forever, wheels spinning. The car
// spawners of "Nivel2" and "Nivel5" add it to a car they create and write their route into
// waypoints, which is made with kPuntosDeRuta empty entries and never resized. CrearAuto is that
// spawning step, shared by both spawners.
#pragma once

#include <vector>

#include "Scripts/Niveles/NivelComun/RutaWaypoints.h"
#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class AutosWaypointsNivel2 : public engine::GameScript {
 public:
  static constexpr int kPuntosDeRuta = 13;

  RutaWaypoints::Ruta waypoints = RutaWaypoints::Ruta(kPuntosDeRuta);
  float speed = 6.0f;
  float rotationSpeed = 2.0f;
  int currentWaypointIndex = 0;
  RutaWaypoints::Ruedas ruedas;  // rueda1 … rueda4
  float velocidadRotacion = 500.0f;

  void OnCreate() override;
  void OnTick() override;

  // A copy of one of autos, chosen at random, at the pose; a model without its own follower gets
  // one with ruta written into its first entries. nullptr when autos is empty.
  static engine::SceneNode* CrearAuto(engine::GameScript& creador,
                                      const std::vector<engine::TemplateRef>& autos,
                                      const RutaWaypoints::Ruta& ruta, engine::Vec3 posicion,
                                      engine::Quat rotacion);

  static void Describe(engine::ClassBuilder<AutosWaypointsNivel2>& c);
};
