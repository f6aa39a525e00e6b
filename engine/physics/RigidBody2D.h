// RigidBody2D makes its node a body of the 2D physics world (Box2D), in the node's x/y plane
// with the same axes and units as 3D (x right, y up, metres), rotating about the node's Z. Its
// shapes are the 2D colliders on its node and on descendants without a body of their own.
// Like 3D bodies, its node takes the body's pose after each 0.02 s step and a script writing the
// node's pose teleports it.
//
// Scene fields: "Mass" (1), "GravityScale" (1), "IsKinematic" (false), "FreezeRotation",
// "FreezePositionX", "FreezePositionY" (false).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;
template <class T>
class ClassBuilder;

enum class ForceMode2D { Force, Impulse };

class RigidBody2D : public Component {
 public:
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise seen from −Z
  void SetAngularVelocity(float degreesPerSecond);
  // A force changes velocity by F·Δt/m over the next step; an impulse by J/m at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);
  void FreezeRotation(bool freeze);
  void FreezePosition(bool x, bool y);
  bool RotationFrozen() const { return freezeRotation_; }

  // --- for the 2D world
  b2Body* Body() const { return body_; }

  static void Describe(ClassBuilder<RigidBody2D>& c);

 protected:
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* World() const;

  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool freezePositionX_ = false;
  bool freezePositionY_ = false;

  b2Body* body_ = nullptr;
  Vec2 pendingForce_{0.0f};
  Vec2 syncedPosition_{0.0f};
  float syncedAngle_ = 0.0f;
};

}  // namespace engine
