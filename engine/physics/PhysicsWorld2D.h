// PhysicsWorld2D is the 2D physics system (Box2D): the world of every live RigidBody2D and 2D
// collider, stepped once by exactly 0.02 s per fixed step, 2D zone events (OnZoneEnter2D to the
// scripts of both nodes when an overlap with a trigger starts) and the box cast.
//
// Scene setting read at each load: "gravity2D": [x, y], default (0, −9.81).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class RigidBody2D;
class SceneNode;

struct RaycastHit2D {
  Vec2 point{0.0f};
  Vec2 normal{0.0f, 1.0f};  // facing the cast
  float distance = 0.0f;
  Ref<Collider2D> collider;
  Ref<SceneNode> node;
};

class PhysicsWorld2D : public EngineSystem {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  Vec2 Gravity() const { return gravity_; }
  void SetGravity(Vec2 gravity);

  // Sweeps a box (centre, full size, angle in degrees) along direction for up to distance; the
  // first collider it meets on the given layers. A shape the box already touches or overlaps at
  // the start is met at distance 0 (a box resting on the ground, cast in any direction, meets the
  // ground), its normal pointing from the shape toward the box, or against the cast when they
  // overlap. Triggers are skipped unless asked.
  std::optional<RaycastHit2D> BoxCast(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                      float distance,
                                      LayerMask layers = LayerTable::DefaultQueryMask(),
                                      bool includeTriggers = false);

  // --- for the module's components
  void AddBody(RigidBody2D& body);
  void RemoveBody(RigidBody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);
  void UpdateMass(RigidBody2D& body);

  void Installed(Engine& engine) override;
  void FixedStep(double seconds) override;
  void SceneLoaded() override;

 private:
  class ContactListener;
  void SyncFromNodes();
  void WriteBack();
  void AttachFixture(Collider2D& collider);
  void DetachFixture(Collider2D& collider);

  Engine* engine_ = nullptr;
  Vec2 gravity_{0.0f, -9.81f};
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::vector<RigidBody2D*> bodies_;
  std::vector<Collider2D*> staticColliders_;
};

}  // namespace engine
