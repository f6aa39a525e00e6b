/*
 * Keeps a Bullet dynamics world in step with the scene's nodes and turns its results into contact
 * and zone events. A solid collider under a body in the world becomes a child shape of that body's
 * compound; triggers, movers and colliders without such a body get a collision object of their
 * own. A fixed step copies changed node poses in, applies drives, drag and queued forces,
 * simulates once, writes moved bodies back to their nodes and then reports. The inWorld_ flags
 * decide what a rebuild picks up, and the synced poses and layers tell a script's move from the
 * world's own writes. Events go out after the pair sets are updated, because handlers may change
 * the world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Tags in btCollisionObject::getUserIndex() saying what getUserPointer() is.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Exact comparison is enough, because the stored pose was itself read from the node: any
// difference means that something has moved the node since.
bool SamePose(const SceneNode& node, Vec3 position, const Quat& rotation) {
  return node.Position() == position && node.Rotation() == rotation;
}
}  // namespace

// Decides which pairs of objects Bullet may even consider: triggers pair with nothing (zones
// are found by explicit overlap tests), and layers follow the collision matrix.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  // Bullet asks this when two bounding boxes start to overlap and then keeps the pair. A later
  // change of layer or matrix therefore has no effect until the object is removed and added again,
  // which PlaceOwnObject, RebuildBody and SetLayersCollide do.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    for (const btCollisionObject* object : {objectA, objectB})
      if (object->getUserIndex() == kColliderObject &&
          static_cast<const Collider*>(object->getUserPointer())->IsTrigger())
        return false;
    // Fixed shapes and movers never push each other; movers sweep on their own.
    if (objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject()) return false;
    // A compound is judged by the layer of its body's node, whatever the layers of the nodes its
    // member colliders sit on.
    SceneNode* nodeA = world_.NodeOf(objectA);
    SceneNode* nodeB = world_.NodeOf(objectB);
    return nodeA && nodeB && world_.LayersCollide(nodeA->Layer(), nodeB->Layer());
  }

 private:
  const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() {
  // All bits set: every layer collides with every other until a scene says otherwise.
  collisionMatrix_.fill(0xFFFFFFFFu);
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), configuration_.get());
  pairFilter_ = std::make_unique<PairFilter>(*this);
  world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  world_->setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Installed(Engine& engine) {
  engine_ = &engine;
}

// --- settings ----------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // Bodies are flagged to ignore the world's gravity (see RebuildBody), so each must take the new
  // value itself. Waking them matters too: a body asleep on the floor would otherwise stay put
  // when gravity turns upward.
  for (RigidBody* body : bodies_) {
    body->ApplyGravity();
    body->WakeUp();
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // A matrix row is 32 bits, one per layer. A layer outside 0..31 has no row or bit, so it
  // collides with everything, and the check also keeps the shift below valid.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (collisionMatrix_[a] >> b) & 1u;
}

// The matrix is kept symmetric, so LayersCollide gives the same answer in either order. For layers
// 3 and 5, bit 5 of row 3 and bit 3 of row 5 change together.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (collide) {
    collisionMatrix_[a] |= 1u << b;
    collisionMatrix_[b] |= 1u << a;
  } else {
    collisionMatrix_[a] &= ~(1u << b);
    collisionMatrix_[b] &= ~(1u << a);
  }
  // Pairs already found are dropped and looked for again under the new rule.
  for (Collider* collider : std::vector<Collider*>(ownObjects_)) {
    world_->removeCollisionObject(collider->OwnObject());
    world_->addCollisionObject(collider->OwnObject());
  }
  // Going through RebuildBody takes the body out of Bullet's world and puts it back with its
  // velocity kept, which drops its old pairs.
  for (RigidBody* body : std::vector<RigidBody*>(bodies_)) ReAddBody(*body);
}

void PhysicsWorld::SceneLoaded() {
  ApplySceneSettings();
}

// Starts from the defaults, so nothing set by the previous scene carries over. A malformed entry
// is logged and skipped; with a malformed gravity the default one stays.
void PhysicsWorld::ApplySceneSettings() {
  const nlohmann::json& settings = engine_->ActiveSceneSettings();
  Vec3 gravity{0.0f, kDefaultGravityY, 0.0f};
  collisionMatrix_.fill(0xFFFFFFFFu);
  if (settings.is_object()) {
    if (auto found = settings.find("gravity"); found != settings.end()) {
      if (found->is_array() && found->size() == 3 && (*found)[0].is_number() &&
          (*found)[1].is_number() && (*found)[2].is_number())
        gravity = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
      else
        log::Error("scene settings: \"gravity\" must be [x, y, z], got " + found->dump());
    }
    if (auto found = settings.find("ignoreLayerCollisions"); found != settings.end()) {
      // A layer may be given by number or by name, so a pair such as [3, "Water"] works if the
      // scene has a layer of that name. Any other kind of value gives no layer, and the entry is
      // reported below.
      auto layerOf = [this](const nlohmann::json& value) -> std::optional<int> {
        if (value.is_number_integer()) return value.get<int>();
        if (value.is_string()) return engine_->Layers().LayerOf(value.get<std::string>());
        return std::nullopt;
      };
      for (const auto& pair : *found) {
        std::optional<int> a, b;
        if (pair.is_array() && pair.size() == 2) {
          a = layerOf(pair[0]);
          b = layerOf(pair[1]);
        }
        if (a && b)
          SetLayersCollide(*a, *b, false);
        else
          log::Error("scene settings: \"ignoreLayerCollisions\" entry " + pair.dump() +
                     " is not a pair of known layers");
      }
    }
  }
  SetGravity(gravity);
}

// --- who is who --------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject)
    return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyObject) {
    const auto& members = static_cast<RigidBody*>(object->getUserPointer())->Members();
    // The child index of a compound is also the index into the body's members, because RebuildBody
    // fills both in the same order. An index outside the list falls back to the first member, and
    // a body with no members gives nullptr.
    if (childIndex >= 0 && childIndex < static_cast<int>(members.size()))
      return members[childIndex];
    return members.empty() ? nullptr : members.front();
  }
  return nullptr;
}

SceneNode* PhysicsWorld::NodeOf(const btCollisionObject* object) const {
  if (object->getUserIndex() == kColliderObject)
    return &static_cast<Collider*>(object->getUserPointer())->Node();
  if (object->getUserIndex() == kBodyObject)
    return &static_cast<RigidBody*>(object->getUserPointer())->Node();
  return nullptr;
}

// The rule for sweeps and queries, which don't go through PairFilter. Unlike the filter it lets
// two fixed or kinematic shapes block each other, which a mover needs to stop at a static wall. It
// also goes by each collider's own node layer, not its body's.
bool PhysicsWorld::Blocks(const Collider& a, const Collider& b) const {
  if (&a == &b || a.IsTrigger() || b.IsTrigger()) return false;
  if (a.CompoundOwner() && a.CompoundOwner() == b.CompoundOwner()) return false;
  return LayersCollide(a.Node().Layer(), b.Node().Layer());
}

// Ordered by address, so that (a, b) and (b, a) are one key in the pair sets and an overlap found
// from both sides counts once.
PhysicsWorld::ColliderPair PhysicsWorld::MakePair(const Collider* a, const Collider* b) {
  return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

// --- colliders ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.inWorld_) return;
  // Set before the rebuild, because RebuildBody takes in only colliders that are marked as in the
  // world. If the body itself isn't in yet, the collider stands alone for now and AddBody takes it
  // over later.
  collider.inWorld_ = true;
  RigidBody* body = collider.AttachedBody();
  if (body && body->inWorld_ && !collider.IsTrigger() && !collider.IsMover()) {
    body->shapeDirty_ = true;
    RebuildBody(*body);
  } else {
    CreateOwnObject(collider);
  }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (!collider.inWorld_) return;
  // The ended zone pairs leave the set first, but their exit events wait until the collider is
  // fully out, so a handler sees the finished state. Touching pairs are dropped without any event.
  std::vector<ColliderPair> ended;
  for (const ColliderPair& pair : zonePairs_)
    if (pair.first == &collider || pair.second == &collider) ended.push_back(pair);
  for (const ColliderPair& pair : ended) zonePairs_.erase(pair);
  std::erase_if(touchingPairs_, [&](const ColliderPair& pair) {
    return pair.first == &collider || pair.second == &collider;
  });
  collider.inWorld_ = false;
  if (RigidBody* owner = collider.compoundOwner_) {
    // With inWorld_ already false, the rebuild leaves this collider out of the new compound.
    RebuildBody(*owner);
    collider.compoundOwner_ = nullptr;
  } else {
    DestroyOwnObject(collider);
  }
  // The shape may go only now: until the rebuild or the destruction above, Bullet still held a
  // pointer to it.
  collider.shape_.reset();
  for (const ColliderPair& pair : ended) SendZone(false, *pair.first, *pair.second);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
  if (!collider.inWorld_) return;
  // The old shape is held until the function ends, because the old compound or object points to it
  // while it is being taken out. Leaving shape_ empty makes the next Shape() call build one with
  // the new size. Zone and touching pairs are left alone, so a resize alone sends no exit and
  // enter.
  std::unique_ptr<btCollisionShape> oldShape = std::move(collider.shape_);
  collider.inWorld_ = false;
  if (RigidBody* owner = collider.compoundOwner_) {
    collider.compoundOwner_ = nullptr;
    RebuildBody(*owner);
  } else {
    DestroyOwnObject(collider);
  }
  AddCollider(collider);
}

void PhysicsWorld::CreateOwnObject(Collider& collider) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(&collider.Shape());
  object->setUserPointer(&collider);
  object->setUserIndex(kColliderObject);
  object->setFriction(collider.friction_);
  object->setRestitution(collider.bounce_);
  if (collider.IsMover()) {
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    object->setActivationState(DISABLE_DEACTIVATION);
  } else if (collider.IsTrigger()) {
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  collider.object_ = std::move(object);
  // Added before it is placed, since PlaceOwnObject updates the bounding box of an object that
  // must already be in Bullet's world.
  world_->addCollisionObject(collider.object_.get());
  PlaceOwnObject(collider);
  // The serial rises with every object or body made, so SyncFromNodes can handle them in creation
  // order.
  collider.ownSerial_ = ++nextSerial_;
  ownObjects_.push_back(&collider);
  engine_->WatchNodeChanges(collider.Node());
  if (collider.IsTrigger()) triggers_.push_back(&collider);
}

void PhysicsWorld::DestroyOwnObject(Collider& collider) {
  if (!collider.object_) return;
  world_->removeCollisionObject(collider.object_.get());
  collider.object_.reset();
  std::erase(ownObjects_, &collider);
  std::erase(triggers_, &collider);
}

// Also called by CapsuleMover at the end of a move, so that queries later in the same frame meet
// the mover at its new place.
void PhysicsWorld::PlaceOwnObject(Collider& collider) {
  const SceneNode& node = collider.Node();
  collider.object_->setWorldTransform(ToBt(collider.WorldCenter(), collider.ShapeRotation()));
  world_->updateSingleAabb(collider.object_.get());
  collider.syncedPosition_ = node.Position();
  collider.syncedRotation_ = node.Rotation();
  // Bullet filtered this object's pairs under the old layer; removing and adding it makes
  // PairFilter decide again.
  if (collider.syncedLayer_ != node.Layer()) {
    collider.syncedLayer_ = node.Layer();
    world_->removeCollisionObject(collider.object_.get());
    world_->addCollisionObject(collider.object_.get());
  }
}

void PhysicsWorld::SyncOwnObject(Collider& collider) {
  const SceneNode& node = collider.Node();
  if (!SamePose(node, collider.syncedPosition_, collider.syncedRotation_) ||
      node.Layer() != collider.syncedLayer_)
    PlaceOwnObject(collider);
}

// --- bodies ------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(RigidBody& body) {
  if (body.inWorld_) return;
  // Solid colliders standing alone under this body now move with it.
  for (Collider* collider : body.Node().GetAllInChildren<Collider>())
    if (collider->inWorld_ && collider->object_ && !collider->IsTrigger() && !collider->IsMover() &&
        collider->AttachedBody() == &body)
      DestroyOwnObject(*collider);
  body.inWorld_ = true;
  body.shapeDirty_ = true;
  body.worldSerial_ = ++nextSerial_;
  bodies_.push_back(&body);
  engine_->WatchNodeChanges(body.Node());
  RebuildBody(body);
  // Gives back the speeds that RemoveBody stored, so switching a body off and on keeps its motion.
  // A kinematic body starts at rest.
  body.body_->setLinearVelocity(ToBt(body.isKinematic_ ? Vec3(0.0f) : body.storedVelocity_));
  body.body_->setAngularVelocity(
      ToBt(body.isKinematic_ ? Vec3(0.0f) : body.storedAngularVelocity_));
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  if (!body.inWorld_) return;
  body.storedVelocity_ = body.Velocity();
  body.storedAngularVelocity_ = body.AngularVelocity();
  for (ConfigurableJoint* joint : joints_) joint->BodyChanged(body);
  world_->removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  std::erase(bodies_, &body);
  // The list is moved aside first, so the members can be given objects of their own while the body
  // no longer claims them. Those still in the world carry on as static colliders where they stand.
  std::vector<Collider*> members = std::move(body.members_);
  body.members_.clear();
  for (Collider* member : members) {
    member->compoundOwner_ = nullptr;
    if (member->inWorld_) CreateOwnObject(*member);
  }
  body.compound_.reset();
}

void PhysicsWorld::ReAddBody(RigidBody& body) {
  body.shapeDirty_ = true;
  RebuildBody(body);
}

// Makes the body anew from the colliders now under it: new compound, mass, inertia, flags and
// pose, keeping the btRigidBody and its velocity. The body leaves Bullet's world during the
// change, because its pairs and its place among static or moving objects are settled when it is
// added.
void PhysicsWorld::RebuildBody(RigidBody& body) {
  if (!body.inWorld_) return;
  Vec3 velocity = body.body_ ? body.Velocity() : body.storedVelocity_;
  Vec3 angularVelocity = body.body_ ? body.AngularVelocity() : body.storedAngularVelocity_;
  if (body.body_ && body.body_->isInWorld()) world_->removeRigidBody(body.body_.get());

  SceneNode& node = body.Node();
  Quat rotation = node.Rotation();
  // Bullet takes a body's origin as its centre of mass, so the frame sits there and not at the
  // node. Child shapes are placed relative to it: unrotated, with the centre of mass at y = 1 and
  // a collider at y = 3, the child lies at y = 2.
  Vec3 origin = body.WorldCenterOfMass();
  btTransform frame = ToBt(origin, rotation);
  btTransform toBody = frame.inverse();

  auto compound = std::make_unique<btCompoundShape>();
  for (Collider* member : body.members_) member->compoundOwner_ = nullptr;
  body.members_.clear();
  for (Collider* collider : node.GetAllInChildren<Collider>()) {
    if (!collider->inWorld_ || collider->IsTrigger() || collider->IsMover() ||
        collider->AttachedBody() != &body)
      continue;
    btTransform colliderFrame = ToBt(collider->WorldCenter(), collider->ShapeRotation());
    compound->addChildShape(toBody * colliderFrame, &collider->Shape());
    collider->compoundOwner_ = &body;
    body.members_.push_back(collider);
  }

  // Bullet reads mass 0 as immovable by forces, which is what a kinematic body needs.
  float mass = body.isKinematic_ ? 0.0f : body.mass_;
  btVector3 inertia(0, 0, 0);
  if (!body.isKinematic_) {
    if (compound->getNumChildShapes() > 0)
      compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);  // a solid ball of radius 0.5
  }
  if (!body.body_) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBodyObject);
  } else {
    body.body_->setCollisionShape(compound.get());
    body.body_->setMassProps(mass, inertia);
  }
  btRigidBody& rigid = *body.body_;
  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  // The body's gravity comes from ApplyGravity. Without this flag, addRigidBody would overwrite it
  // with the world's.
  rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid.forceActivationState(body.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  // Bullet's own damping stays off because PrepareBodies applies drag; with both, bodies would be
  // slowed twice.
  rigid.setDamping(0.0f, 0.0f);
  if (!body.members_.empty()) {
    // A Bullet body has one friction and one bounce, so the first member's values stand for the
    // whole compound.
    rigid.setFriction(body.members_.front()->friction_);
    rigid.setRestitution(body.members_.front()->bounce_);
  }
  rigid.setWorldTransform(frame);
  rigid.setInterpolationWorldTransform(frame);
  // The world-space inertia depends on the rotation, so it is worked out after the transform is
  // set.
  rigid.updateInertiaTensor();
  world_->addRigidBody(&rigid);
  body.compound_ = std::move(compound);  // the old compound goes only now Bullet forgot it
  body.ApplyGravity();
  body.ApplyFreeze();
  rigid.setLinearVelocity(ToBt(body.isKinematic_ ? Vec3(0.0f) : velocity));
  rigid.setAngularVelocity(ToBt(body.isKinematic_ ? Vec3(0.0f) : angularVelocity));
  body.syncedPosition_ = node.Position();
  body.syncedRotation_ = node.Rotation();
  body.syncedLayer_ = node.Layer();
  body.shapeDirty_ = false;
  for (ConfigurableJoint* joint : joints_) joint->BodyChanged(body);
}

// Moves the body to its node's pose without a rebuild and keeps its velocity. It is woken, since a
// sleeping body put in mid-air would otherwise hang there.
void PhysicsWorld::TeleportBody(RigidBody& body) {
  SceneNode& node = body.Node();
  btTransform frame = ToBt(body.WorldCenterOfMass(), node.Rotation());
  body.body_->setWorldTransform(frame);
  body.body_->setInterpolationWorldTransform(frame);
  world_->updateSingleAabb(body.body_.get());
  body.syncedPosition_ = node.Position();
  body.syncedRotation_ = node.Rotation();
  body.WakeUp();
}

void PhysicsWorld::SyncBody(RigidBody& body) {
  const SceneNode& node = body.Node();
  // Tested first because a rebuild also takes over the node's pose, so a body both moved and
  // changed needs no teleport as well.
  if (body.shapeDirty_ || node.Layer() != body.syncedLayer_)
    RebuildBody(body);
  else if (!SamePose(node, body.syncedPosition_, body.syncedRotation_))
    TeleportBody(body);
}

// Only the nodes the engine listed as changed are looked at, bodies before colliders, each kind
// in the order it entered the world (the order Bullet's arrays and tree were built in).
void PhysicsWorld::SyncFromNodes() {
  std::vector<Ref<SceneNode>> changed = engine_->TakeChangedNodes();
  if (changed.empty()) return;
  std::vector<RigidBody*> bodies;
  std::vector<Collider*> colliders;
  for (const Ref<SceneNode>& ref : changed) {
    SceneNode* node = ref.Get();
    // The node may have been destroyed after it was listed as changed.
    if (!node) continue;
    for (const auto& component : node->Components()) {
      if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->inWorld_)
        bodies.push_back(body);
      else if (auto* collider = dynamic_cast<Collider*>(component.get());
               collider && collider->object_)
        colliders.push_back(collider);
    }
  }
  std::sort(bodies.begin(), bodies.end(), [](const RigidBody* a, const RigidBody* b) {
    return a->worldSerial_ < b->worldSerial_;
  });
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->ownSerial_ < b->ownSerial_; });
  for (RigidBody* body : bodies) SyncBody(*body);
  for (Collider* collider : colliders)
    if (collider->object_) SyncOwnObject(*collider);
}

void PhysicsWorld::PrepareBodies(float seconds) {
  for (RigidBody* body : bodies_) {
    if (body->isKinematic_) continue;
    btRigidBody& rigid = *body->body_;
    RigidBody::Pending& pending = body->pending_;
    bool pushed = pending.force != Vec3(0.0f) || pending.torque != Vec3(0.0f) ||
                  pending.acceleration != Vec3(0.0f) || pending.angularAcceleration != Vec3(0.0f);
    // A sleeping body with nothing queued is left alone, so it can stay asleep.
    if (!rigid.isActive() && !pushed) continue;
    // Drag takes a share of the speed each step: drag 2 over 0.02 s keeps 0.96 of it, so 10
    // becomes 9.6. The floor of 0 stops a large drag from reversing the motion: drag 60 would give
    // 1 − 1.2 = −0.2.
    float linearKeep = std::max(0.0f, 1.0f - body->drag_ * seconds);
    float angularKeep = std::max(0.0f, 1.0f - body->angularDrag_ * seconds);
    btVector3 velocity = rigid.getLinearVelocity() * linearKeep;
    btVector3 angular = rigid.getAngularVelocity() * angularKeep;
    // Accelerations go straight into the velocity, so mass plays no part. The factors are applied
    // by hand to hold frozen axes still; applyCentralForce and applyTorque do this themselves.
    velocity += ToBt(pending.acceleration * seconds) * rigid.getLinearFactor();
    angular += ToBt(pending.angularAcceleration * seconds) * rigid.getAngularFactor();
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(angular);
    rigid.applyCentralForce(ToBt(pending.force));
    rigid.applyTorque(ToBt(pending.torque));
    if (pushed) rigid.activate(true);
    // Queued pushes last one step; a script that wants a steady push must queue it again.
    pending = {};
  }
}

void PhysicsWorld::WriteBackBodies() {
  for (RigidBody* body : bodies_) {
    if (body->isKinematic_ || !body->body_->isActive()) continue;
    SceneNode& node = body->Node();
    const btTransform& frame = body->body_->getWorldTransform();
    Quat rotation = glm::normalize(FromBt(frame.getRotation()));
    // Steps back from the centre of mass to the node's origin. With scale 2, a local centre of
    // mass at y = 0.5 and no rotation, the offset is 1, so a frame at y = 3 puts the node at y =
    // 2.
    Vec3 offset = rotation * (node.LossyScale() * body->centerOfMass_);
    node.SetPositionAndRotation(FromBt(frame.getOrigin()) - offset, rotation);
    // Recording the pose just written stops the next sync from taking it for a script's move and
    // teleporting the body.
    body->syncedPosition_ = node.Position();
    body->syncedRotation_ = node.Rotation();
  }
}

// --- stepping and events -----------------------------------------------------------------------

void PhysicsWorld::FixedStep(double seconds) {
  // Script moves since the last step must reach Bullet before it simulates.
  SyncFromNodes();
  for (ConfigurableJoint* joint : joints_) joint->ApplyDrives(static_cast<float>(seconds));
  PrepareBodies(static_cast<float>(seconds));
  // With 0 substeps Bullet advances by exactly the time given, in one step, without its own
  // accumulator or interpolation.
  world_->stepSimulation(static_cast<btScalar>(seconds), 0);
  WriteBackBodies();
  SyncFromNodes();  // colliders riding on bodies that moved
  ReportContacts();
  ReportZones();
}

void PhysicsWorld::ReportContacts() {
  struct Began {
    Ref<SceneNode> a, b;
    Vec3 point, normalOnB, velocityA, velocityB;
  };
  // Contacts are gathered first and sent afterwards, because a handler may remove objects and so
  // change the manifolds being walked.
  std::vector<Began> began;
  std::set<ColliderPair> touching;
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // Bullet also keeps points of shapes that are merely close. A gap of up to 0.01 counts as
      // touching, so a resting body doesn't flicker between contact and none.
      if (point.getDistance() > 0.01f) continue;
      Collider* a = ColliderOf(manifold->getBody0(), point.m_index0);
      Collider* b = ColliderOf(manifold->getBody1(), point.m_index1);
      if (!a || !b) break;
      ColliderPair pair = MakePair(a, b);
      touching.insert(pair);
      // Only pairs that weren't touching after the last step are reported, so a lasting contact is
      // sent once.
      if (!touchingPairs_.contains(pair)) {
        auto velocityOf = [](const btCollisionObject* object, const btVector3& at) {
          const btRigidBody* rigid = btRigidBody::upcast(object);
          // Bullet wants the point relative to the centre of mass, so that spin adds to the speed
          // there. Objects that aren't rigid bodies count as still.
          return rigid
                     ? FromBt(rigid->getVelocityInLocalPoint(at - rigid->getCenterOfMassPosition()))
                     : Vec3(0.0f);
        };
        btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        began.push_back({NodeOf(manifold->getBody0()), NodeOf(manifold->getBody1()), FromBt(middle),
                         FromBt(point.m_normalWorldOnB), velocityOf(manifold->getBody0(), middle),
                         velocityOf(manifold->getBody1(), middle)});
      }
      // One close point settles the pair for this manifold; the rest would only repeat it.
      break;
    }
  }
  touchingPairs_ = std::move(touching);
  for (const Began& contact : began) {
    if (!contact.a || !contact.b) continue;
    // Each side gets the normal pointing toward itself and the other's velocity relative to its
    // own, hence the swapped signs in the second call.
    engine_->DispatchContact(*contact.a, Contact{contact.b, contact.point, contact.normalOnB,
                                                 contact.velocityB - contact.velocityA});
    // The first handler may have destroyed either node.
    if (!contact.a || !contact.b) continue;
    engine_->DispatchContact(*contact.b, Contact{contact.a, contact.point, -contact.normalOnB,
                                                 contact.velocityA - contact.velocityB});
  }
}

namespace {
// Collects the colliders overlapping one zone.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld& world, const btCollisionObject* self)
      : world(world), self(self) {}
  // Replaces Bullet's group and mask test, so the zone sees everything but itself; layers are
  // checked later in ReportZones.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    // Unlike contacts, a zone needs real overlap: a shape that is only near it doesn't count.
    if (point.getDistance() > 0.0f) return 0;
    // Bullet may hand over the two objects in either order, so the zone is looked for on both
    // sides.
    bool aIsSelf = a->getCollisionObject() == self;
    Collider* other = aIsSelf ? world.ColliderOf(b->getCollisionObject(), indexB)
                              : world.ColliderOf(a->getCollisionObject(), indexA);
    if (other && std::find(found.begin(), found.end(), other) == found.end())
      found.push_back(other);
    return 0;
  }
  const PhysicsWorld& world;
  const btCollisionObject* self;
  std::vector<Collider*> found;
};
}  // namespace

void PhysicsWorld::ReportZones() {
  std::set<ColliderPair> overlapping;
  for (Collider* zone : triggers_) {
    OverlapCollector collector(*this, zone->OwnObject());
    world_->contactTest(zone->OwnObject(), collector);
    RigidBody* zoneBody = zone->AttachedBody();
    for (Collider* other : collector.found) {
      if (other == zone || !other->IsLive()) continue;
      // A zone ignores the other colliders of its own body, which would otherwise sit in it for
      // good.
      if (zoneBody && other->AttachedBody() == zoneBody) continue;
      if (!LayersCollide(zone->Node().Layer(), other->Node().Layer())) continue;
      overlapping.insert(MakePair(zone, other));
    }
  }
  struct Change {
    Ref<Collider> a, b;
    bool enter;
  };
  std::vector<Change> changes;
  // Pairs only in the old set have ended and pairs only in the new one have begun. Exits are
  // listed first, so a script leaving one zone for another hears of the exit before the enter.
  for (const ColliderPair& pair : zonePairs_)
    if (!overlapping.contains(pair))
      changes.push_back(
          {const_cast<Collider*>(pair.first), const_cast<Collider*>(pair.second), false});
  for (const ColliderPair& pair : overlapping)
    if (!zonePairs_.contains(pair))
      changes.push_back(
          {const_cast<Collider*>(pair.first), const_cast<Collider*>(pair.second), true});
  // Replaced before any event is sent, so that RemoveCollider, called from a handler, works on the
  // current pairs and sends the exit for an overlap it ends.
  zonePairs_ = std::move(overlapping);
  for (const Change& change : changes) {
    if (!change.a || !change.b) continue;
    // An earlier handler may have ended this overlap already (switching a collider off).
    if (change.enter && !zonePairs_.contains(MakePair(change.a.Get(), change.b.Get()))) continue;
    SendZone(change.enter, *change.a, *change.b);
  }
}

void PhysicsWorld::SendZone(bool enter, const Collider& a, const Collider& b) {
  Ref<Collider> second(const_cast<Collider*>(&b));
  SendZoneTo(enter, a, b);
  if (second) SendZoneTo(enter, b, a);
}

void PhysicsWorld::SendZoneTo(bool enter, const Collider& self, const Collider& other) {
  ZoneEvent event = enter ? ZoneEvent::Enter : ZoneEvent::Exit;
  Ref<SceneNode> otherNode(&other.Node());
  SceneNode& selfNode = self.Node();
  // A collider on a child node reports to that node and then to its body's node. Both the body's
  // and the other node are held as Refs, because the first handler may destroy them.
  Ref<SceneNode> bodyNode;
  if (RigidBody* body = self.AttachedBody(); body && &body->Node() != &selfNode)
    bodyNode = &body->Node();
  engine_->DispatchZone(event, selfNode, *otherNode);
  if (bodyNode && otherNode) engine_->DispatchZone(event, *bodyNode, *otherNode);
}

// --- joints ------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(ConfigurableJoint& joint) {
  // Adding a joint twice has no effect; a second entry would apply its drives twice per step.
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(ConfigurableJoint& joint) {
  std::erase(joints_, &joint);
}

}  // namespace engine
