/*
 * OnCreate caches the body, and contact with the node whose name equals kSuelo makes it weightless
 * and kinematic; repeated contacts set the same state again, and a missing body is ignored.
 */
#include "Scripts/Niveles/Nivel18/BombaConFisicasNivel18.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/RigidBody.h"

void BombaConFisicasNivel18::Describe(engine::ClassBuilder<BombaConFisicasNivel18>& c) {
  c.Field("_rigidbody", &BombaConFisicasNivel18::_rigidbody);
}
REGISTER_CLASS(BombaConFisicasNivel18)

void BombaConFisicasNivel18::OnCreate() {
  _rigidbody = Node().Get<engine::RigidBody>();
}

void BombaConFisicasNivel18::OnZoneEnter(engine::SceneNode& other) {
  if (other.Name() != kSuelo || !_rigidbody) return;
  _rigidbody->SetUseGravity(false);
  _rigidbody->SetKinematic(true);
}
