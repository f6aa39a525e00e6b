// ObjetoMovedizoNivel4Script is one object riding the belt of the shop's sorting game. It moves
// along its own forward axis at Speed while its rigid body's constraints (scene-authored on the
// template) hold it on the track. A click or tap on it while it rests on a surface (the nearest
// such object under the pointer) frees the body and knocks it off the side: right for anything
// that is not a fruit, an error for a fruit.
// Reaching the end of the track (a trigger tagged "Finish") drops it off the end: right for a
// fruit, an error for anything else. Falling into the trigger below the track (tag "Respawn")
// puts it away.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
template <class T>
class ClassBuilder;
}  // namespace engine

class ObjetoMovedizoNivel4Script : public engine::GameScript {
 public:
  bool EsBoxCollider = false;
  bool EsFruta = false;
  float Speed = 0.0f;  // units per second along the node's forward axis, set by the spawner
  float JumpForce = 0.0f;
  float JumpForceRight = 0.0f;
  bool isGrounded = true;
  bool Quieto = false;
  bool YaNoPuedeSaltar = false;

  void OnBegin() override;
  void OnTick() override;
  void OnContact(const engine::Contact& contact) override;
  void OnZoneEnter(engine::SceneNode& other) override;

  // The knock: an upward and a sideways impulse; a fruit knocked is an error.
  void Jump();

  static void Describe(engine::ClassBuilder<ObjetoMovedizoNivel4Script>& c);

 private:
  bool ClicSobreEsteObjeto() const;
  void LiberarRestricciones();
  void CaerDelFinal();
  void ContarError();

  engine::Ref<engine::RigidBody> _rigidbody;
};
