// PhysicsWorld is the 3D physics system: the Bullet world of every live collider, body and
// capsule mover, stepped once by exactly 0.02 s per fixed step, the zone and contact events, and
// the queries scripts ask (rays, sphere casts, sphere overlaps).
//
// Scene settings it reads at each scene load:
//   "gravity": [x, y, z]                       default (0, −9.81, 0)
//   "ignoreLayerCollisions": [["A", "B"], ...]  layer pairs (names or numbers) that never
//                                              collide; every other pair does
//
// Events, sent to the scripts of both nodes (and of the owning body's node when it differs):
//   OnZoneEnter / OnZoneExit   once per overlap of a trigger with any other collider, after the
//                              step that started or ended it, whatever moved them (bodies,
//                              movers, scripts). Switching a collider off, deactivating its node
//                              or destroying it sends OnZoneExit for its overlaps at that moment;
//                              switching it on again while it overlaps sends OnZoneEnter after
//                              the next step.
//   OnContact                  when two solid shapes start touching, with the other node, the
//                              contact point and the normal pointing toward the receiver.
//
// Queries see the poses as of the call: nodes moved by scripts since the last step are picked up
// first. A shape that contains the query's origin is not reported; switched-off colliders never
// are. Hits are sorted by distance.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class ConfigurableJoint;
class Engine;
class RigidBody;
class SceneNode;

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kDefaultGravityY = -9.81f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  // --- settings
  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);

  // --- queries (direction is normalized; maxDistance in world units)
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kFar,
                                    const QueryOptions& options = {});
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kFar,
                                     const QueryOptions& options = {});
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                       float maxDistance = kFar, const QueryOptions& options = {});
  std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                        float maxDistance = kFar, const QueryOptions& options = {});
  std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const QueryOptions& options = {});
  static constexpr float kFar = 10000.0f;

  // Picks up node poses, layers and shape changes made since the last step.
  void SyncFromNodes();

  // --- for the module's components
  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  // The collider a query or contact met: an object plus, for a body's compound, the child index.
  Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
  SceneNode* NodeOf(const btCollisionObject* object) const;
  // Would these two colliders block each other (layers, triggers, same body)?
  bool Blocks(const Collider& a, const Collider& b) const;
  // Sweeps a convex shape, first blocking hit for the mover's collider.
  struct SweepHit {
    float fraction;
    Vec3 point;
    Vec3 normal;
    Collider* collider;
  };
  std::optional<SweepHit> SweepForMover(const Collider& mover, const btConvexShape& shape,
                                        Vec3 from, Vec3 to);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void ReAddBody(RigidBody& body);
  void AddJoint(ConfigurableJoint& joint);
  void RemoveJoint(ConfigurableJoint& joint);
  // Places a collider's own object at its node's pose now.
  void PlaceOwnObject(Collider& collider);

  // --- EngineSystem
  void Installed(Engine& engine) override;
  void FixedStep(double seconds) override;
  void SceneLoaded() override;

 private:
  class PairFilter;
  using ColliderPair = std::pair<const Collider*, const Collider*>;

  static ColliderPair MakePair(const Collider* a, const Collider* b);
  void ApplySceneSettings();
  void CreateOwnObject(Collider& collider);
  void DestroyOwnObject(Collider& collider);
  void RebuildBody(RigidBody& body);
  void TeleportBody(RigidBody& body);
  void PrepareBodies(float seconds);
  void WriteBackBodies();
  void SyncBody(RigidBody& body);
  void SyncOwnObject(Collider& collider);
  void ReportContacts();
  void ReportZones();
  void SendZone(bool enter, const Collider& a, const Collider& b);
  void SendZoneTo(bool enter, const Collider& self, const Collider& other);
  bool QueryAccepts(const Collider* collider, const QueryOptions& options) const;
  std::vector<RaycastHit> Cast(const btConvexShape* shape, Vec3 origin, Vec3 direction,
                               float maxDistance, const QueryOptions& options, bool all);
  RaycastHit MakeHit(Collider& collider, Vec3 point, Vec3 normal, float distance) const;

  Engine* engine_ = nullptr;
  Vec3 gravity_{0.0f, kDefaultGravityY, 0.0f};
  std::array<uint32_t, 32> collisionMatrix_;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;

  std::vector<Collider*> ownObjects_;  // colliders with an object of their own in the world
  std::vector<Collider*> triggers_;
  std::vector<RigidBody*> bodies_;
  std::vector<ConfigurableJoint*> joints_;
  uint64_t nextSerial_ = 0;
  std::set<ColliderPair> zonePairs_;
  std::set<ColliderPair> touchingPairs_;
};

}  // namespace engine
