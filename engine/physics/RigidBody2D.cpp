/*
 * Passes velocities, forces and settings straight to a Box2D body, with body_ being non-null as
 * the sign that one exists. Without it, velocities read as zero and velocity or force writes are
 * dropped, while settings such as mass and gravity scale stay in their fields. Position freezing
 * is done by zeroing components in SetVelocity.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void RigidBody2D::Describe(ClassBuilder<RigidBody2D>& c) {
  c.Field("Mass", &RigidBody2D::mass_)
      .Field("GravityScale", &RigidBody2D::gravityScale_)
      .Field("IsKinematic", &RigidBody2D::isKinematic_)
      .Field("FreezeRotation", &RigidBody2D::freezeRotation_)
      .Field("FreezePositionX", &RigidBody2D::freezePositionX_)
      .Field("FreezePositionY", &RigidBody2D::freezePositionY_);
}

PhysicsWorld2D* RigidBody2D::World() const {
  return GetEngine().FindSystem<PhysicsWorld2D>();
}

void RigidBody2D::OnLiveChanged(bool live) {
  PhysicsWorld2D* world = World();
  if (!world) return;
  if (live)
    world->AddBody(*this);
  else
    world->RemoveBody(*this);
}

void RigidBody2D::OnDetach() {
  // Skips the removal when the body is already gone.
  if (PhysicsWorld2D* world = World(); world && body_) world->RemoveBody(*this);
}

Vec2 RigidBody2D::Velocity() const {
  if (!body_) return Vec2(0.0f);
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
  if (!body_) return;
  if (freezePositionX_) velocity.x = 0.0f;
  if (freezePositionY_) velocity.y = 0.0f;
  body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  body_->SetAwake(true);
}

float RigidBody2D::AngularVelocity() const {
  // Box2D works in radians and this class in degrees, so the getter and setter convert: 180
  // degrees is about 3.14 radians.
  return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0.0f;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!body_ || freezeRotation_) return;
  body_->SetAngularVelocity(glm::radians(degreesPerSecond));
  body_->SetAwake(true);
}

void RigidBody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || isKinematic_) return;
  if (mode == ForceMode2D::Force)
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  else
    SetVelocity(Velocity() + force / mass_);
}

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || isKinematic_) return;
  b2Vec2 f(force.x, force.y), p(worldPoint.x, worldPoint.y);
  if (mode == ForceMode2D::Force)
    body_->ApplyForce(f, p, true);
  else
    body_->ApplyLinearImpulse(f, p, true);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || isKinematic_ || freezeRotation_) return;
  if (mode == ForceMode2D::Force)
    body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
}

void RigidBody2D::SetMass(float mass) {
  // The floor keeps the division by mass_ in AddForce finite.
  mass_ = std::max(mass, 1e-6f);
  if (PhysicsWorld2D* world = World(); world && body_) world->UpdateMass(*this);
}

void RigidBody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::SetKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  if (!body_) return;
  body_->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetLinearVelocity(b2Vec2(0, 0));
  body_->SetAngularVelocity(0);
  // Must follow SetType, which makes Box2D recompute the mass from the fixtures when the type
  // changes. The velocities are cleared even if the type stays the same, so this call also stops
  // the body.
  if (PhysicsWorld2D* world = World()) world->UpdateMass(*this);
}

void RigidBody2D::FreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void RigidBody2D::FreezePosition(bool x, bool y) {
  freezePositionX_ = x;
  freezePositionY_ = y;
  // Writing the velocity back applies the new flags at once: (3, 4) with x frozen becomes (0, 4).
  // It also wakes the body.
  SetVelocity(Velocity());
}

}  // namespace engine
