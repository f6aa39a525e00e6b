// ObjectoPracticaTiroNivel14 is one of the practice targets (tagged "Enemy", so guns send it
// "QuitaSalud"): the first hit frees its rigid body with a small upward push, tumbling it down,
// and counts it on the level's target counter; later hits do nothing.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class RigidBody;
}  // namespace engine

class ObjectoPracticaTiroNivel14 : public engine::GameScript {
 public:
  engine::Ref<engine::RigidBody> _rigidbody;
  bool Abatido = false;

  void OnCreate() override;
  void QuitaSalud();

  static void Describe(engine::ClassBuilder<ObjectoPracticaTiroNivel14>& c);
};
