// PuertaNivel1Script sits on a door's collision box in the flat (the door's animation
// controller, with the bool "AbrirPuerta", is on an ancestor). Using the door swings it open or
// shut; for 0.8 s it cannot be used again and lets the player through.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
class BoxCollider;
template <class T>
class ClassBuilder;
}  // namespace engine

class PuertaNivel1Script : public engine::GameScript {
 public:
  static constexpr double kTiempoEntreUsos = 0.8;

  engine::Ref<engine::AnimationController> _animator;
  engine::Ref<engine::BoxCollider> _boxCollider;
  bool AbirCerrarPuerta = false;  // the door is open
  bool UsandoPuerta = false;      // the door is moving

  void OnCreate() override;

  void UsarPuerta();
  void TiempoVolverUsarPuerta();

  static void Describe(engine::ClassBuilder<PuertaNivel1Script>& c);
};
