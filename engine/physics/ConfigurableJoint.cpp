/*
 * Ties a rigid body to another one, or to a fixed place in the world, with a Bullet six-axis
 * constraint, and adds spring and damper drives as ordinary forces. The constraint is built late:
 * ApplyDrives creates it once the bodies are ready, and a change of motion, linear limit or
 * connected body merely drops it for the next ApplyDrives to rebuild. The connected side's anchor
 * frame is captured at the first build and survives rebuilds until SetConnectedBody asks for a new
 * one.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

float JointDrive::ForceFor(float target, float x, float v, float mass) const {
  // Spring 100, damper 10, target 1, x 0.5 and v 2 give 50 - 20 = 30. In Acceleration mode a mass
  // of 2 makes that 60, and the cap applies after this scaling, so it limits the real force.
  // maximumForce must not be negative, or the clamp's bounds would cross.
  float force = spring * (target - x) - damper * v;
  if (mode == DriveMode::Acceleration) force *= mass;
  return std::clamp(force, -maximumForce, maximumForce);
}

// Only the keys present are written, so the others keep what out already held. An error partway
// through leaves the earlier keys applied.
void FieldCodec<JointDrive>::Read(const json& value, JointDrive& out, FieldReadContext*) {
  if (!value.is_object()) throw FieldError("expected a drive object, got " + value.dump());
  for (const auto& [key, item] : value.items()) {
    if (key == "Mode") {
      FieldCodec<DriveMode>::Read(item, out.mode, nullptr);
      continue;
    }
    float* slot = key == "Spring"         ? &out.spring
                  : key == "Damper"       ? &out.damper
                  : key == "MaximumForce" ? &out.maximumForce
                                          : nullptr;
    if (!slot) throw FieldError("drive has no field '" + key + "'");
    if (!item.is_number()) throw FieldError("drive field '" + key + "' must be a number");
    *slot = item.get<float>();
  }
}

json FieldCodec<JointDrive>::Write(const JointDrive& drive) {
  return {{"Spring", drive.spring},
          {"Damper", drive.damper},
          {"MaximumForce", drive.maximumForce},
          {"Mode", FieldCodec<DriveMode>::Write(drive.mode)}};
}

void ConfigurableJoint::Describe(ClassBuilder<ConfigurableJoint>& c) {
  c.Field("ConnectedBody", &ConfigurableJoint::connectedBody_)
      .Field("Anchor", &ConfigurableJoint::anchor_)
      .Field("ConnectedAnchor", &ConfigurableJoint::connectedAnchor_)
      .Field("AutoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor_)
      .Field("Axis", &ConfigurableJoint::axis_)
      .Field("SecondaryAxis", &ConfigurableJoint::secondaryAxis_)
      .Field("XMotion", &ConfigurableJoint::xMotion_)
      .Field("YMotion", &ConfigurableJoint::yMotion_)
      .Field("ZMotion", &ConfigurableJoint::zMotion_)
      .Field("AngularXMotion", &ConfigurableJoint::angularXMotion_)
      .Field("AngularYMotion", &ConfigurableJoint::angularYMotion_)
      .Field("AngularZMotion", &ConfigurableJoint::angularZMotion_)
      .Field("LinearLimit", &ConfigurableJoint::linearLimit_)
      .Field("AngularLimit", &ConfigurableJoint::angularLimit_)
      .Field("XDrive", &ConfigurableJoint::xDrive_)
      .Field("YDrive", &ConfigurableJoint::yDrive_)
      .Field("ZDrive", &ConfigurableJoint::zDrive_)
      .Field("TargetPosition", &ConfigurableJoint::targetPosition_);
}

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() = default;

// Any axis other than 0 or 1 lands on z, so callers must stay within 0 to 2.
JointMotion& ConfigurableJoint::LinearSlot(int axis) {
  return axis == 0 ? xMotion_ : axis == 1 ? yMotion_ : zMotion_;
}
JointMotion& ConfigurableJoint::AngularSlot(int axis) {
  return axis == 0 ? angularXMotion_ : axis == 1 ? angularYMotion_ : angularZMotion_;
}
JointDrive& ConfigurableJoint::DriveSlot(int axis) {
  return axis == 0 ? xDrive_ : axis == 1 ? yDrive_ : zDrive_;
}
JointMotion ConfigurableJoint::LinearMotion(int axis) const {
  // The cast only lets const callers share the slot lookup; nothing is written through it.
  return const_cast<ConfigurableJoint*>(this)->LinearSlot(axis);
}
JointMotion ConfigurableJoint::AngularMotion(int axis) const {
  return const_cast<ConfigurableJoint*>(this)->AngularSlot(axis);
}
const JointDrive& ConfigurableJoint::Drive(int axis) const {
  return const_cast<ConfigurableJoint*>(this)->DriveSlot(axis);
}
void ConfigurableJoint::SetDrive(int axis, const JointDrive& drive) {
  // No constraint is dropped here, because ApplyDrives reads the drive afresh on each call.
  DriveSlot(axis) = drive;
}

void ConfigurableJoint::SetLinearMotion(int axis, JointMotion motion) {
  LinearSlot(axis) = motion;
  DropConstraint();
}

void ConfigurableJoint::SetAngularMotion(int axis, JointMotion motion) {
  AngularSlot(axis) = motion;
  DropConstraint();
}

void ConfigurableJoint::SetLinearLimit(float limit) {
  // A negative limit would put the lower bound above the upper, which Bullet takes to mean a free
  // axis.
  linearLimit_ = std::max(0.0f, limit);
  DropConstraint();
}

void ConfigurableJoint::SetConnectedBody(RigidBody* body) {
  connectedBody_ = body;
  // The stored anchor frame is relative to the old body, so the next build has to capture it
  // again.
  anchorsConfigured_ = false;
  DropConstraint();
}

void ConfigurableJoint::OnLiveChanged(bool live) {
  PhysicsWorld* world = GetEngine().FindSystem<PhysicsWorld>();
  if (!world) return;
  if (live) {
    body_ = Node().GetInParent<RigidBody>();
    world->AddJoint(*this);
  } else {
    DropConstraint();
    world->RemoveJoint(*this);
  }
}

void ConfigurableJoint::OnDetach() {
  // Bullet keeps a raw pointer to the constraint, so it must leave the dynamics world before this
  // joint goes away.
  DropConstraint();
  if (PhysicsWorld* world = GetEngine().FindSystem<PhysicsWorld>()) world->RemoveJoint(*this);
}

Quat ConfigurableJoint::JointBasis() const {
  Vec3 x = glm::normalize(axis_);
  // Removing the part of the secondary axis that lies along x makes y perpendicular: x (1, 0, 0)
  // with secondary (1, 1, 0) leaves (0, 1, 0). axis_ itself must not be zero, since it is
  // normalized first.
  Vec3 y = secondaryAxis_ - x * glm::dot(secondaryAxis_, x);
  y = glm::length(y) > 1e-6f ? glm::normalize(y) : glm::normalize(glm::cross(x, Vec3(0, 0, 1)));
  Vec3 z = glm::cross(x, y);
  // The three vectors become the matrix columns; z as x cross y makes it a pure rotation, which
  // quat_cast needs.
  return glm::quat_cast(Mat3(x, y, z));
}

bool ConfigurableJoint::Ready() const {
  // No connected body counts as ready, because the joint then hangs on the world. A connected body
  // must meet the same conditions as this one.
  RigidBody* connected = connectedBody_.Get();
  return body_ && body_->IsLive() && body_->Body() && body_->Body()->isInWorld() &&
         (!connected ||
          (connected->IsLive() && connected->Body() && connected->Body()->isInWorld()));
}

void ConfigurableJoint::BodyChanged(RigidBody& body) {
  // The constraint refers to the btRigidBody objects directly, so it can't be kept when either one
  // changes.
  if (&body == body_ || &body == connectedBody_.Get()) DropConstraint();
}

void ConfigurableJoint::DropConstraint() {
  if (!constraint_) return;
  if (PhysicsWorld* world = GetEngine().FindSystem<PhysicsWorld>())
    world->Bullet().removeConstraint(constraint_.get());
  constraint_.reset();
}

// Needs body_ and the Bullet bodies to exist, which ApplyDrives establishes through Ready() before
// calling.
void ConfigurableJoint::CreateConstraint() {
  SceneNode& node = Node();
  RigidBody* connected = connectedBody_.Get();
  Quat worldBasis = node.Rotation() * JointBasis();
  Vec3 worldAnchor = node.TransformPoint(anchor_);
  // Captured once, so that a rebuild in mid-swing, say after a new limit, keeps the original rest
  // pose instead of adopting the current one.
  if (!anchorsConfigured_) {
    if (connected) {
      SceneNode& other = connected->Node();
      if (autoConfigureConnectedAnchor_)
        connectedAnchor_ = other.InverseTransformPoint(worldAnchor);
      // The basis is captured even when the connected anchor is set by hand; the flag governs the
      // position alone.
      connectedBasis_ = glm::inverse(other.Rotation()) * worldBasis;
    } else {
      if (autoConfigureConnectedAnchor_) connectedAnchor_ = worldAnchor;
      connectedBasis_ = worldBasis;
    }
    anchorsConfigured_ = true;
  }
  btRigidBody& a = *body_->Body();
  // Bullet wants each frame relative to its body, hence the inverse of the body's transform.
  btTransform frameA = a.getWorldTransform().inverse() * ToBt(worldAnchor, worldBasis);
  btRigidBody& b = connected ? *connected->Body() : btTypedConstraint::getFixedBody();
  btTransform frameB;
  if (connected) {
    SceneNode& other = connected->Node();
    btTransform worldB =
        ToBt(other.TransformPoint(connectedAnchor_), other.Rotation() * connectedBasis_);
    frameB = b.getWorldTransform().inverse() * worldB;
  } else {
    // Bullet's fixed body sits at the identity transform, so world values serve directly as its
    // frame.
    frameB = ToBt(connectedAnchor_, connectedBasis_);
  }
  // Frame B is the reference, so offsets read as A's anchor relative to B's.
  constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(b, a, frameB, frameA);
  // Bullet reads equal bounds as locked and a lower bound above the upper, as in (1, -1), as free.
  for (int axis = 0; axis < 3; ++axis) {
    switch (LinearMotion(axis)) {
      case JointMotion::Locked:
        constraint_->setLimit(axis, 0, 0);
        break;
      case JointMotion::Limited:
        constraint_->setLimit(axis, -linearLimit_, linearLimit_);
        break;
      case JointMotion::Free:
        constraint_->setLimit(axis, 1, -1);
        break;
    }
    // Indexes 3 to 5 are the rotation axes and take radians: 90 degrees becomes about 1.57.
    float angle = glm::radians(angularLimit_);
    switch (AngularMotion(axis)) {
      case JointMotion::Locked:
        constraint_->setLimit(axis + 3, 0, 0);
        break;
      case JointMotion::Limited:
        constraint_->setLimit(axis + 3, -angle, angle);
        break;
      case JointMotion::Free:
        constraint_->setLimit(axis + 3, 1, -1);
        break;
    }
  }
  // The second argument turns off collisions between the two linked bodies.
  GetEngine().System<PhysicsWorld>().Bullet().addConstraint(constraint_.get(), true);
}

Vec3 ConfigurableJoint::CurrentOffset() const {
  if (!constraint_) return Vec3(0.0f);
  // The calculated transforms are cached from the last call, so they are refreshed before being
  // read.
  constraint_->calculateTransforms();
  const btTransform& a = constraint_->getCalculatedTransformB();  // this body's anchor frame
  const btTransform& b = constraint_->getCalculatedTransformA();  // the reference frame
  // For a rotation matrix the transpose is the inverse, so this turns the world offset into the
  // reference frame's axes.
  return FromBt(b.getBasis().transpose() * (a.getOrigin() - b.getOrigin()));
}

void ConfigurableJoint::ApplyDrives(float seconds) {
  if (!Ready()) {
    // The constraint goes as soon as a body is unusable; a later call rebuilds it when both are
    // back.
    DropConstraint();
    return;
  }
  if (!constraint_) CreateConstraint();
  constraint_->calculateTransforms();
  const btTransform& anchorA = constraint_->getCalculatedTransformB();
  const btTransform& reference = constraint_->getCalculatedTransformA();
  btVector3 at = anchorA.getOrigin();
  Vec3 offset = FromBt(reference.getBasis().transpose() * (at - reference.getOrigin()));
  RigidBody* connected = connectedBody_.Get();
  Vec3 velocity = body_->PointVelocity(FromBt(at));
  // Both velocities are taken at the same world point, so damping resists only relative motion and
  // doesn't brake two bodies travelling together.
  if (connected) velocity -= connected->PointVelocity(FromBt(at));
  Vec3 localVelocity = FromBt(reference.getBasis().transpose() * ToBt(velocity));
  for (int axis = 0; axis < 3; ++axis) {
    const JointDrive& drive = Drive(axis);
    // A locked axis is already held by the constraint, and without spring and damper the force
    // would be zero.
    if (LinearMotion(axis) == JointMotion::Locked || (drive.spring == 0 && drive.damper == 0))
      continue;
    float force =
        drive.ForceFor(targetPosition_[axis], offset[axis], localVelocity[axis], body_->Mass());
    Vec3 direction = FromBt(reference.getBasis().getColumn(axis));
    body_->AddForceAtPosition(direction * force, FromBt(at));
    // The connected body gets the opposite push at the same point, so the pair gains no net
    // momentum; a kinematic one is left out.
    if (connected && !connected->IsKinematic())
      connected->AddForceAtPosition(-direction * force, FromBt(at));
  }
}

}  // namespace engine
