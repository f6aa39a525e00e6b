/*
 * Looks up the node's rigid body on creation, switches its built-in gravity off at begin, then
 * pushes it each physics tick; without a body nothing happens.
 */
#include "AssetsExternos/Vehicles/GravityCustom.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void GravityCustom::Describe(engine::ClassBuilder<GravityCustom>& c) {
  c.Field("gravity", &GravityCustom::gravity);
}

void GravityCustom::OnCreate() {
  rb = Node().Get<engine::RigidBody>();
}

void GravityCustom::OnBegin() {
  if (rb) rb->SetUseGravity(false);
}

void GravityCustom::OnPhysicsTick() {
  if (rb) rb->AddForce({0.0f, gravity * rb->Mass(), 0.0f});
}

REGISTER_CLASS(GravityCustom)
