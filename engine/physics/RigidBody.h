// RigidBody makes its node a dynamic (or kinematic) body of the 3D physics world. Its shape is
// the compound of the solid colliders on its node and on descendants without a body of their own
// (trigger colliders stay zones that follow the body).
//
// Stepping: the world advances exactly 0.02 s per fixed step. Before a step the body picks up a
// pose a script wrote to its node (a teleport: velocity is kept); after it, a dynamic body's node
// takes the body's world pose whatever its parent does. A kinematic body follows its node and is
// not moved by forces or gravity; a body made dynamic again starts from rest.
//
// Forces (world axes unless Space::Self is given, which reads them in the node's axes):
//   ForceMode::Force           changes velocity by F·Δt/m over the next step, then is cleared
//   ForceMode::Acceleration    changes velocity by a·Δt over the next step, whatever the mass
//   ForceMode::Impulse         changes velocity by J/m at once
//   ForceMode::VelocityChange  changes velocity by Δv at once
// Torques act the same way through the body's world inverse inertia. Forces added outside the
// physics hook act in the next step. Any force, torque, impulse or velocity write wakes the body.
//
// Damping is per second with no upper bound: each step v ← v·max(0, 1 − d·Δt), linear and
// angular alike. Angular velocities are in radians per second (the unit torques produce).
//
// Scene fields: "Mass" (1), "Drag" (0), "AngularDrag" (0.05), "UseGravity" (true), "IsKinematic"
// (false), "FreezePositionX/Y/Z", "FreezeRotationX/Y/Z" (false), "CenterOfMass" (node-local; the
// node's origin unless set).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Types.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
template <class T>
class ClassBuilder;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // --- mass and motion
  float Mass() const { return mass_; }
  void SetMass(float mass);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  // Velocity of the body at a world point (linear plus angular part).
  Vec3 PointVelocity(Vec3 worldPoint) const;
  float Drag() const { return drag_; }
  void SetDrag(float perSecond) { drag_ = std::max(0.0f, perSecond); }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond) { angularDrag_ = std::max(0.0f, perSecond); }

  // --- forces
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force, Space space = Space::World);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force, Space space = Space::World);
  // Adds the force at the centre of mass and (point − centre of mass) × force as torque.
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // A body whose nearest shape point p lies within radius of centre (any distance when radius is
  // 0) gets force·(1 − |p − centre|/radius) (force when radius is 0) along normalize(p − centre)
  // (up when p is the centre) at p. An upwards modifier lowers the centre by that much for the
  // direction only.
  void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // --- centre of mass, in the node's local coordinates
  Vec3 CenterOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  // --- flags
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);
  void FreezePosition(bool x, bool y, bool z);
  void FreezeRotation(bool x, bool y, bool z);
  glm::bvec3 FrozenPosition() const {
    return {freezePositionX_, freezePositionY_, freezePositionZ_};
  }
  glm::bvec3 FrozenRotation() const {
    return {freezeRotationX_, freezeRotationY_, freezeRotationZ_};
  }

  // --- sleeping
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // --- placing: the body and its node go there before the next step (and before any query).
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // --- for the physics world
  btRigidBody* Body() const { return body_.get(); }
  const std::vector<Collider*>& Members() const { return members_; }

  static void Describe(ClassBuilder<RigidBody>& c);

 protected:
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* World() const;
  void ApplyFreeze();
  void ApplyGravity();
  void ChangedBodyType();
  void ShapeDirty();
  // Forces waiting for the next step, in world axes.
  struct Pending {
    Vec3 force{0.0f};
    Vec3 torque{0.0f};
    Vec3 acceleration{0.0f};
    Vec3 angularAcceleration{0.0f};
  };

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezePositionX_ = false, freezePositionY_ = false, freezePositionZ_ = false;
  bool freezeRotationX_ = false, freezeRotationY_ = false, freezeRotationZ_ = false;
  Vec3 centerOfMass_{0.0f};
  // Velocities while the body is out of the world (not live), so writes are not lost.
  Vec3 storedVelocity_{0.0f};
  Vec3 storedAngularVelocity_{0.0f};
  Pending pending_;

  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> members_;
  bool inWorld_ = false;
  bool shapeDirty_ = true;
  uint64_t worldSerial_ = 0;  // when it entered the world: syncs go in that order
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int syncedLayer_ = 0;
};

}  // namespace engine
