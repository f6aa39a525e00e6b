// CamaraTerceraPersonaScript keeps the hero's camera behind the hero, at Distancia from a pivot
// AlturaPivote above the hero's feet, along the camera's own backward direction (the hero turns
// the camera's yaw with its body and sets its pitch), and pulls it in front of any wall between
// the pivot and that spot, found with a sphere cast of RadioColision, so that it never looks
// through walls. It runs after every OnTick, when the hero has moved and turned.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CamaraTerceraPersonaScript : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> Objetivo;  // the hero; the camera's parent when left empty
  float AlturaPivote = 1.5f;
  float Distancia = 4.0f;
  float RadioColision = 0.25f;
  engine::LayerMask CapasColision = engine::LayerTable::DefaultQueryMask();

  void OnCreate() override;
  void OnLateTick() override;

  // Distance from the pivot the camera may take this frame.
  float DistanciaLibre(engine::Vec3 pivote, engine::Vec3 haciaAtras) const;

  static void Describe(engine::ClassBuilder<CamaraTerceraPersonaScript>& c);
};
