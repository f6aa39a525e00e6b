// BombaConFisicasNivel18 is the planted bomb: it falls from the hero's hands and, once its
// trigger meets the floor (the node named "Suelo"), its body stops falling and rests there.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
template <class T>
class ClassBuilder;
}  // namespace engine

class BombaConFisicasNivel18 : public engine::GameScript {
 public:
  static constexpr const char* kSuelo = "Suelo";

  engine::Ref<engine::RigidBody> _rigidbody;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<BombaConFisicasNivel18>& c);
};
