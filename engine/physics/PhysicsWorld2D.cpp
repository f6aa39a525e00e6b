/*
 * Runs the 2D physics on a Box2D world and keeps it in step with the scene nodes. Colliders
 * attached to a live rigid body become fixtures of that body, and the rest get a static body of
 * their own, so adding or removing a body moves its colliders from one kind to the other. A fixed
 * step copies node poses into Box2D, steps it, writes the results back and only then sends the
 * queued trigger events. Box casts also copy node poses first, so they see moves scripts made
 * since the last step.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Reads back the pointer that AttachFixture stored in the fixture. It is a raw pointer, so a
// collider must be detached before it is destroyed.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The node's turn about Z in radians, counter-clockwise seen from −Z (as Box2D measures it).
float AngleOf(const SceneNode& node) {
  // Projects the turned X axis onto the XY plane, which ignores tilt about the other axes. A
  // quarter turn gives right = (0, 1), hence π/2; results stay within −π to π.
  Vec3 right = node.Rotation() * kRight;
  return std::atan2(right.y, right.x);
}

// A hit at distance 0 when the cast box already touches or overlaps the shape at its start, as
// the world itself tells contacts: within the collision skin Box2D keeps between resting shapes
// (a box standing on the ground is never exactly at zero from it). The normal points from the
// shape toward the box, along the way out of the overlap when they overlap.
std::optional<RaycastHit2D> TouchAtStart(const b2Shape& shape, const b2Transform& at,
                                         const b2PolygonShape& box, const b2Transform& start) {
  b2Manifold manifold;
  float toBox = 1.0f;
  if (shape.GetType() == b2Shape::e_polygon) {
    b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(&shape), at, &box, start);
  } else if (shape.GetType() == b2Shape::e_circle) {
    b2CollidePolygonAndCircle(&manifold, &box, start, static_cast<const b2CircleShape*>(&shape),
                              at);
    toBox = -1.0f;  // the manifold's normal runs from its first shape, here the box
  } else {
    // Other shapes, such as edges and chains, get no touch test here and rely on the cast alone.
    return std::nullopt;
  }
  if (manifold.pointCount == 0) return std::nullopt;
  b2WorldManifold world;
  if (toBox > 0.0f)
    world.Initialize(&manifold, at, shape.m_radius, start, box.m_radius);
  else
    world.Initialize(&manifold, start, box.m_radius, at, shape.m_radius);
  b2Vec2 point = world.points[0];
  // Two contact points mean a side lies flat against the shape, so the middle of the contact is
  // reported.
  if (manifold.pointCount == 2) point = 0.5f * (world.points[0] + world.points[1]);
  RaycastHit2D hit;
  hit.point = {point.x, point.y};
  hit.normal = Vec2{world.normal.x, world.normal.y} * toBox;
  hit.distance = 0.0f;
  return hit;
}
}  // namespace

// Queues the start of overlaps with triggers; they are sent once the step is over.
class PhysicsWorld2D::ContactListener : public b2ContactListener {
 public:
  // Box2D calls this in the middle of a step, while the world is locked and bodies can't be
  // created or destroyed. Scripts might do either, so the pair is only stored. Contacts between
  // two solid fixtures are ignored.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) began.push_back({ColliderOf(a), ColliderOf(b)});
  }
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> began;
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y))),
      listener_(std::make_unique<ContactListener>()) {
  world_->SetContactListener(listener_.get());
}

// Defined here because destroying the listener needs the complete ContactListener type.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::Installed(Engine& engine) {
  engine_ = &engine;
}

void PhysicsWorld2D::SetGravity(Vec2 gravity) {
  gravity_ = gravity;
  world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

void PhysicsWorld2D::SceneLoaded() {
  const nlohmann::json& settings = engine_->ActiveSceneSettings();
  // Starts from the default at each load, so a scene without the setting doesn't inherit the
  // previous scene's gravity. A malformed value is logged and also leaves the default.
  Vec2 gravity{0.0f, -9.81f};
  if (settings.is_object())
    if (auto found = settings.find("gravity2D"); found != settings.end()) {
      if (found->is_array() && found->size() == 2 && (*found)[0].is_number() &&
          (*found)[1].is_number())
        gravity = {(*found)[0].get<float>(), (*found)[1].get<float>()};
      else
        log::Error("scene settings: \"gravity2D\" must be [x, y], got " + found->dump());
    }
  SetGravity(gravity);
}

// --- bodies and fixtures -----------------------------------------------------------------------

void PhysicsWorld2D::AddBody(RigidBody2D& body) {
  if (body.body_) return;
  SceneNode& node = body.Node();
  b2BodyDef definition;
  definition.type = body.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  Vec3 position = node.Position();
  definition.position.Set(position.x, position.y);
  definition.angle = AngleOf(node);
  definition.gravityScale = body.gravityScale_;
  definition.fixedRotation = body.freezeRotation_;
  body.body_ = world_->CreateBody(&definition);
  body.syncedPosition_ = {position.x, position.y};
  body.syncedAngle_ = definition.angle;
  bodies_.push_back(&body);
  // body_ must already be set here: rebuilding then moves colliders that had their own static body
  // onto the new one.
  for (Collider2D* collider : node.GetAllInChildren<Collider2D>())
    if (collider->inWorld_ && collider->AttachedBody() == &body) RebuildCollider(*collider);
  UpdateMass(body);
}

void PhysicsWorld2D::RemoveBody(RigidBody2D& body) {
  if (!body.body_) return;
  // Destroying the Box2D body frees its fixtures, so the colliders are collected first and their
  // fixture pointers cleared. They are attached again only after body_ is null, so that
  // AttachFixture can't pick the destroyed body.
  std::vector<Collider2D*> members;
  for (b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext())
    members.push_back(ColliderOf(f));
  for (Collider2D* member : members) member->fixture_ = nullptr;
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(bodies_, &body);
  for (Collider2D* member : members)
    if (member->inWorld_) AttachFixture(*member);
}

void PhysicsWorld2D::UpdateMass(RigidBody2D& body) {
  if (!body.body_ || body.isKinematic_) return;
  // Fixtures have density 1, so Box2D first derives mass and inertia from their areas. Both are
  // then scaled to the wanted mass, which keeps the distribution: a 2 by 1 box has mass 2, so
  // mass_ 10 multiplies the inertia by 5. Without fixtures the mass is 0, and the scale of 1
  // avoids dividing by it.
  body.body_->ResetMassData();
  b2MassData data;
  body.body_->GetMassData(&data);
  float scale = data.mass > 0.0f ? body.mass_ / data.mass : 1.0f;
  data.mass = body.mass_;
  data.I *= scale;
  body.body_->SetMassData(&data);
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
  if (collider.inWorld_) return;
  collider.inWorld_ = true;
  AttachFixture(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
  if (!collider.inWorld_) return;
  collider.inWorld_ = false;
  DetachFixture(collider);
}

// Detaching does nothing when there is no fixture, so this also serves to choose the collider's
// body anew.
void PhysicsWorld2D::RebuildCollider(Collider2D& collider) {
  DetachFixture(collider);
  AttachFixture(collider);
}

void PhysicsWorld2D::AttachFixture(Collider2D& collider) {
  RigidBody2D* body = collider.AttachedBody();
  b2Body* target = body && body->body_ ? body->body_ : nullptr;
  SceneNode& node = collider.Node();
  Vec3 worldOffset = node.TransformPoint(Vec3(collider.offset_, 0.0f));
  // A default body definition is static. The body sits at the collider's offset point, so the
  // local position below comes out as zero.
  if (!target) {
    b2BodyDef definition;
    definition.position.Set(worldOffset.x, worldOffset.y);
    definition.angle = AngleOf(node);
    collider.ownBody_ = world_->CreateBody(&definition);
    target = collider.ownBody_;
    staticColliders_.push_back(&collider);
  }
  // Expresses the collider in the frame of its target: with an unturned body at (3, 0) and the
  // collider at (5, 1), the shape is built around (2, 1).
  b2Vec2 local = target->GetLocalPoint(b2Vec2(worldOffset.x, worldOffset.y));
  auto shape = collider.BuildShape({local.x, local.y}, AngleOf(node) - target->GetAngle());
  b2FixtureDef definition;
  definition.shape = shape.get();
  definition.density = 1.0f;
  definition.friction = collider.friction_;
  definition.restitution = collider.bounce_;
  definition.isSensor = collider.isTrigger_;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // Box2D copies the shape, so the local one may be freed on return. Adding a fixture with density
  // also recomputes the body's mass, which is why UpdateMass has to follow.
  collider.fixture_ = target->CreateFixture(&definition);
  if (body && target == body->body_) UpdateMass(*body);
}

void PhysicsWorld2D::DetachFixture(Collider2D& collider) {
  if (collider.ownBody_) {
    // Destroying the body frees its fixture too, so the pointer is only cleared below.
    world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    std::erase(staticColliders_, &collider);
  } else if (collider.fixture_) {
    b2Body* body = collider.fixture_->GetBody();
    body->DestroyFixture(collider.fixture_);
    // The mass is updated only if the collider's current body is the one that held the fixture.
    if (RigidBody2D* owner = collider.AttachedBody(); owner && owner->body_ == body)
      UpdateMass(*owner);
  }
  collider.fixture_ = nullptr;
}

// --- stepping ----------------------------------------------------------------------------------

void PhysicsWorld2D::SyncFromNodes() {
  for (RigidBody2D* body : bodies_) {
    const SceneNode& node = body->Node();
    Vec3 p = node.Position();
    float angle = AngleOf(node);
    // An exact comparison works because the synced values were read from the node itself, so any
    // difference means something moved it since. The body is then teleported and keeps its
    // velocity.
    if (Vec2(p.x, p.y) != body->syncedPosition_ || angle != body->syncedAngle_) {
      body->body_->SetTransform(b2Vec2(p.x, p.y), angle);
      // SetTransform doesn't wake a sleeping body, which would otherwise hang still in its new
      // place.
      body->body_->SetAwake(true);
      body->syncedPosition_ = {p.x, p.y};
      body->syncedAngle_ = angle;
    }
  }
  for (Collider2D* collider : staticColliders_) {
    const SceneNode& node = collider->Node();
    Vec3 p = node.TransformPoint(Vec3(collider->offset_, 0.0f));
    b2Vec2 at(p.x, p.y);
    float angle = AngleOf(node);
    if (!(at == collider->ownBody_->GetPosition()) || angle != collider->ownBody_->GetAngle())
      collider->ownBody_->SetTransform(at, angle);
  }
}

void PhysicsWorld2D::WriteBack() {
  for (RigidBody2D* body : bodies_) {
    b2Body& b = *body->body_;
    // The step may have moved the body along a frozen axis, so the coordinate from before the step
    // is restored and the velocity on that axis cleared.
    if (body->freezePositionX_ || body->freezePositionY_) {
      b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
      if (body->freezePositionX_) p.x = body->syncedPosition_.x, v.x = 0;
      if (body->freezePositionY_) p.y = body->syncedPosition_.y, v.y = 0;
      b.SetTransform(p, b.GetAngle());
      b.SetLinearVelocity(v);
    }
    SceneNode& node = body->Node();
    Vec3 position = node.Position();
    b2Vec2 p = b.GetPosition();
    Quat rotation = node.Rotation();
    // Only the difference about Z is applied, in world space, so the node keeps its tilt about
    // other axes, as it keeps its z position. Box2D's angle can grow past a full turn, which is
    // harmless: 370° against a node at 5° gives 365°, the same rotation as 5°.
    float turn = b.GetAngle() - AngleOf(node);
    if (turn != 0.0f) rotation = AngleAxis(glm::degrees(turn), kForward) * rotation;
    node.SetPositionAndRotation({p.x, p.y, position.z}, rotation);
    // Reads the pose back instead of storing Box2D's values, since rounding in the node would
    // otherwise look like a script's move at the next sync.
    Vec3 after = node.Position();
    body->syncedPosition_ = {after.x, after.y};
    body->syncedAngle_ = AngleOf(node);
  }
}

void PhysicsWorld2D::FixedStep(double seconds) {
  if (bodies_.empty() && staticColliders_.empty()) return;
  // Must come before the step, or WriteBack would overwrite moves made by scripts.
  SyncFromNodes();
  world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  WriteBack();
  // The queue is taken out before any script runs, leaving the listener empty for the next step.
  auto began = std::move(listener_->began);
  listener_->began.clear();
  for (auto& [a, b] : began) {
    if (!a || !b) continue;
    // The first dispatch may destroy either side, so both are checked again before the second.
    Ref<SceneNode> nodeB(&b->Node());
    engine_->DispatchZone(ZoneEvent::Enter2D, a->Node(), b->Node());
    if (a && nodeB) engine_->DispatchZone(ZoneEvent::Enter2D, *nodeB, a->Node());
  }
}

// --- box cast ----------------------------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld2D::BoxCast(Vec2 center, Vec2 size, float angleDegrees,
                                                    Vec2 direction, float distance,
                                                    LayerMask layers, bool includeTriggers) {
  SyncFromNodes();
  // A zero direction can't be normalized, so it counts as no hit, like a distance of zero or less.
  if (glm::length(direction) < 1e-9f || distance <= 0.0f) return std::nullopt;
  direction = glm::normalize(direction);
  b2PolygonShape box;
  // The minimum half size keeps a flat or empty box a valid polygon: a size of 0 becomes 0.01.
  box.SetAsBox(std::max(size.x * 0.5f, 0.005f), std::max(size.y * 0.5f, 0.005f));
  b2Transform start(b2Vec2(center.x, center.y), b2Rot(glm::radians(angleDegrees)));
  b2Vec2 travel(direction.x * distance, direction.y * distance);
  // Bounds of the whole path, joining the box at its start and end. A unit box at the origin cast
  // 3 along X covers about −0.5 to 3.5. The world query on them is coarse, so its results are only
  // candidates.
  b2AABB swept, end;
  box.ComputeAABB(&swept, start, 0);
  end = swept;
  end.lowerBound += travel;
  end.upperBound += travel;
  swept.Combine(end);

  struct Query : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
    std::vector<b2Fixture*> found;
  } query;
  world_->QueryAABB(&query, swept);

  std::optional<RaycastHit2D> best;
  for (b2Fixture* fixture : query.found) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || !collider->IsLive()) continue;
    if (fixture->IsSensor() && !includeTriggers) continue;
    if (!layers.Contains(collider->Node().Layer())) continue;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2ShapeCastInput input;
      input.proxyA.Set(fixture->GetShape(), child);
      input.transformA = fixture->GetBody()->GetTransform();
      input.proxyB.Set(&box, 0);
      input.transformB = start;
      input.translationB = travel;
      std::optional<RaycastHit2D> hit =
          TouchAtStart(*fixture->GetShape(), input.transformA, box, start);
      b2ShapeCastOutput output;
      // The cast runs only if nothing touched at the start. Lambda is the fraction of the path
      // travelled: 0.25 of a distance of 4 is a hit at 1.
      if (!hit && b2ShapeCast(&output, &input) && output.lambda > 0.0f) {
        Vec2 normal{output.normal.x, output.normal.y};
        // Turns the normal against the travel, so that it faces the incoming box.
        if (glm::dot(normal, direction) > 0.0f) normal = -normal;
        hit = RaycastHit2D{
            {output.point.x, output.point.y}, normal, output.lambda * distance, {}, {}};
      }
      // On equal distances the first hit found stays, so a fixture reported twice changes nothing.
      if (!hit || (best && best->distance <= hit->distance)) continue;
      hit->collider = collider;
      hit->node = &collider->Node();
      best = hit;
    }
  }
  return best;
}

}  // namespace engine
