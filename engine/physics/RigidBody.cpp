/*
 * Turns calls on a node's physics body into Bullet state, or keeps them until a body can take
 * them. Velocity writes are stored and, for a dynamic body in the world, also go straight to
 * Bullet, while continuous forces and accelerations only add up in pending_ for the next step. A
 * new mass or centre of mass touches nothing in Bullet here: it marks the shape dirty and the
 * world rebuilds the body. body_ may be null and inWorld_ false, so the methods test them before
 * they use Bullet.
 */
#include "engine/physics/RigidBody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <limits>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

// The strings are the scene's field names, so changing one changes what scene files must say,
// while the members can be renamed freely.
void RigidBody::Describe(ClassBuilder<RigidBody>& c) {
  c.Field("Mass", &RigidBody::mass_)
      .Field("Drag", &RigidBody::drag_)
      .Field("AngularDrag", &RigidBody::angularDrag_)
      .Field("UseGravity", &RigidBody::useGravity_)
      .Field("IsKinematic", &RigidBody::isKinematic_)
      .Field("FreezePositionX", &RigidBody::freezePositionX_)
      .Field("FreezePositionY", &RigidBody::freezePositionY_)
      .Field("FreezePositionZ", &RigidBody::freezePositionZ_)
      .Field("FreezeRotationX", &RigidBody::freezeRotationX_)
      .Field("FreezeRotationY", &RigidBody::freezeRotationY_)
      .Field("FreezeRotationZ", &RigidBody::freezeRotationZ_)
      .Field("CenterOfMass", &RigidBody::centerOfMass_);
}

RigidBody::RigidBody() = default;

// Defined here and not in the header because the unique_ptr members can only delete the Bullet
// types where those are complete.
RigidBody::~RigidBody() = default;

// Looked up on each call and null when the engine has no physics world.
PhysicsWorld* RigidBody::World() const {
  return GetEngine().FindSystem<PhysicsWorld>();
}

void RigidBody::OnLiveChanged(bool live) {
  PhysicsWorld* world = World();
  if (!world) return;
  if (live)
    world->AddBody(*this);
  else
    world->RemoveBody(*this);
}

// The world rebuilds the body at its next sync.
void RigidBody::ShapeDirty() {
  // The flag is set even outside the world, but the engine is told only about a node that is in
  // it.
  shapeDirty_ = true;
  if (Node().IsInWorld()) Node().GetEngine().NoteNodeChanged(Node());
}

void RigidBody::OnDetach() {
  if (PhysicsWorld* world = World(); world && inWorld_) world->RemoveBody(*this);
}

// --- mass and motion ---------------------------------------------------------------------------

void RigidBody::SetMass(float mass) {
  if (mass == mass_) return;
  // A mass of 0 or less becomes 1e-6, which keeps force / mass_ in AddForce finite.
  mass_ = std::max(mass, 1e-6f);
  ShapeDirty();
}

// Zeroes the components whose axis is frozen: (3, 4, 5) with y frozen gives (3, 0, 5).
static Vec3 Masked(Vec3 v, glm::bvec3 frozen) {
  return {frozen.x ? 0.0f : v.x, frozen.y ? 0.0f : v.y, frozen.z ? 0.0f : v.z};
}

Vec3 RigidBody::Velocity() const {
  return inWorld_ && body_ ? FromBt(body_->getLinearVelocity()) : storedVelocity_;
}

void RigidBody::SetVelocity(Vec3 velocity) {
  // Stored before the early return, so a write made while the body is out of the world can still
  // be read back by Velocity().
  storedVelocity_ = Masked(velocity, FrozenPosition());
  if (!inWorld_ || !body_ || isKinematic_) return;
  body_->setLinearVelocity(ToBt(storedVelocity_));
  // Bullet does not move a sleeping body, so a new velocity would have no effect without this.
  body_->activate(true);
}

Vec3 RigidBody::AngularVelocity() const {
  return inWorld_ && body_ ? FromBt(body_->getAngularVelocity()) : storedAngularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
  storedAngularVelocity_ = Masked(radiansPerSecond, FrozenRotation());
  if (!inWorld_ || !body_ || isKinematic_) return;
  body_->setAngularVelocity(ToBt(storedAngularVelocity_));
  body_->activate(true);
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // With the body spinning at (0, 0, 2) and a point 3 along x from the centre of mass, the angular
  // part is (0, 6, 0).
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

// --- forces ------------------------------------------------------------------------------------

void RigidBody::AddForce(Vec3 force, ForceMode mode, Space space) {
  if (isKinematic_) return;
  // Turned to world axes now, so a node that rotates before the step does not change the force's
  // direction.
  if (space == Space::Self) force = Node().TransformDirection(force);
  switch (mode) {
    case ForceMode::Force:
      pending_.force += force;
      WakeUp();
      break;
    case ForceMode::Acceleration:
      pending_.acceleration += force;
      WakeUp();
      break;
    case ForceMode::Impulse:
      // An impulse of 10 on a mass of 2 adds 5. Going through SetVelocity drops frozen axes and
      // wakes the body.
      SetVelocity(Velocity() + force / mass_);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(Velocity() + force);
      break;
  }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode, Space space) {
  if (isKinematic_) return;
  if (space == Space::Self) torque = Node().TransformDirection(torque);
  switch (mode) {
    case ForceMode::Force:
      pending_.torque += torque;
      WakeUp();
      break;
    case ForceMode::Acceleration:
      pending_.angularAcceleration += torque;
      WakeUp();
      break;
    case ForceMode::Impulse:
      // The inverse inertia exists only in the Bullet body, so without one an angular impulse has
      // no effect.
      if (body_)
        SetAngularVelocity(AngularVelocity() +
                           FromBt(body_->getInvInertiaTensorWorld() * ToBt(torque)));
      break;
    case ForceMode::VelocityChange:
      SetAngularVelocity(AngularVelocity() + torque);
      break;
  }
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm gives the torque: a force (0, 10, 0) applied 2 to the right of the centre of
  // mass yields (0, 0, 20).
  AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // The centre of mass stands in for the nearest point when the body has no colliders.
  Vec3 nearest = WorldCenterOfMass();
  float best = std::numeric_limits<float>::max();
  for (Collider* member : members_) {
    Vec3 point = member->ClosestPoint(centre);
    float distance = glm::distance(point, centre);
    if (distance < best) {
      best = distance;
      nearest = point;
    }
  }
  float distance = glm::distance(nearest, centre);
  if (radius > 0.0f && distance > radius) return;
  // Falls off linearly: force 100 with radius 10 at distance 4 gives 60, and at the radius itself
  // 0.
  float magnitude = radius > 0.0f ? force * (1.0f - distance / radius) : force;
  Vec3 from = centre - kUp * upwardsModifier;
  // Normalizing a zero vector would give NaN, so a point exactly at the lowered centre is pushed
  // up.
  Vec3 direction = nearest == from ? kUp : glm::normalize(nearest - from);
  AddForceAtPosition(direction * magnitude, nearest, mode);
}

// --- centre of mass ----------------------------------------------------------------------------

void RigidBody::SetCenterOfMass(Vec3 local) {
  if (local == centerOfMass_) return;
  centerOfMass_ = local;
  ShapeDirty();
}

Vec3 RigidBody::WorldCenterOfMass() const {
  const SceneNode& node = Node();
  // Scale, then rotation, then position: a local (0, 1, 0) on an unrotated node at (5, 0, 0) with
  // scale 2 gives (5, 2, 0).
  return node.Position() + node.Rotation() * (node.LossyScale() * centerOfMass_);
}

// --- flags -------------------------------------------------------------------------------------

void RigidBody::ApplyGravity() {
  if (!body_) return;
  PhysicsWorld* world = World();
  // Bullet keeps gravity for each body, so switching it off means writing a zero vector.
  Vec3 gravity = useGravity_ && world ? world->Gravity() : Vec3(0.0f);
  body_->setGravity(ToBt(gravity));
}

void RigidBody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  ApplyGravity();
  WakeUp();
}

void RigidBody::SetKinematic(bool isKinematic) {
  if (isKinematic == isKinematic_) return;
  isKinematic_ = isKinematic;
  // Velocities and waiting forces are dropped in both directions, so a body made dynamic again
  // does not resume old motion.
  storedVelocity_ = Vec3(0.0f);
  storedAngularVelocity_ = Vec3(0.0f);
  pending_ = {};
  if (inWorld_) World()->ReAddBody(*this);
}

void RigidBody::ApplyFreeze() {
  if (!body_) return;
  glm::bvec3 p = FrozenPosition(), r = FrozenRotation();
  // A factor of 0 stops forces and impulses from acting along that axis, but leaves the velocity
  // already there, hence the masking below.
  body_->setLinearFactor(btVector3(p.x ? 0 : 1, p.y ? 0 : 1, p.z ? 0 : 1));
  body_->setAngularFactor(btVector3(r.x ? 0 : 1, r.y ? 0 : 1, r.z ? 0 : 1));
  if (inWorld_) {
    body_->setLinearVelocity(ToBt(Masked(FromBt(body_->getLinearVelocity()), p)));
    body_->setAngularVelocity(ToBt(Masked(FromBt(body_->getAngularVelocity()), r)));
  }
}

void RigidBody::FreezePosition(bool x, bool y, bool z) {
  freezePositionX_ = x;
  freezePositionY_ = y;
  freezePositionZ_ = z;
  // The flags must be set first, because FrozenPosition() and ApplyFreeze() read them.
  storedVelocity_ = Masked(storedVelocity_, FrozenPosition());
  ApplyFreeze();
  // A body at rest may be free to move along an axis that was just released.
  WakeUp();
}

void RigidBody::FreezeRotation(bool x, bool y, bool z) {
  freezeRotationX_ = x;
  freezeRotationY_ = y;
  freezeRotationZ_ = z;
  storedAngularVelocity_ = Masked(storedAngularVelocity_, FrozenRotation());
  ApplyFreeze();
  WakeUp();
}

// --- sleeping ----------------------------------------------------------------------------------

bool RigidBody::IsSleeping() const {
  return inWorld_ && body_ && !body_->isActive();
}

void RigidBody::WakeUp() {
  if (inWorld_ && body_ && !isKinematic_) body_->activate(true);
}

void RigidBody::Sleep() {
  if (!inWorld_ || !body_ || isKinematic_) return;
  // Cleared first, or the body would go on with its old velocity when it wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

// --- placing -----------------------------------------------------------------------------------

void RigidBody::MovePosition(Vec3 position) {
  // Only the node is written here; the body picks up the pose before the next step.
  Node().SetPosition(position);
  WakeUp();
}

void RigidBody::MoveRotation(Quat rotation) {
  Node().SetRotation(rotation);
  WakeUp();
}

}  // namespace engine
