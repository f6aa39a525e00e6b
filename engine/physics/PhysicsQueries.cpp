// The query half of PhysicsWorld: rays, sphere casts, sphere overlaps and the mover's sweeps.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneNode.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeCore.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// A hit fraction this small means the shape already overlapped the query at its start.
constexpr float kStartOverlap = 1e-6f;

// One raw hit, before MakeHit turns it into a result. The fraction runs from 0 at the start of the
// cast to 1 at its end, and the normal is in world axes. Rays leave the point at zero, because
// Bullet's ray result carries none, and Cast fills it in.
struct Candidate {
  Collider* collider;
  float fraction;
  Vec3 point;
  Vec3 normal;
};

// For a compound shape Bullet passes the child's index in m_triangleIndex. Without shape info the
// result is -1, which ColliderOf answers with the body's first member.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Every shape part a ray meets, filtered by the accept function; Bullet prunes beyond the
// closest accepted hit when only the first one is wanted.
template <class Accept>
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld& world, Accept accept, bool all)
      : world(world), accept(accept), all(all) {}
  // Replaces Bullet's own group and mask test, so the accept function alone decides.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    Collider* collider =
        world.ColliderOf(result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
    // Returning the unchanged fraction lets Bullet search on at full range, so a refused collider
    // does not hide the ones behind it.
    if (!accept(collider)) return m_closestHitFraction;
    // A normal given in the object's axes needs the rotation only, hence the basis and not the
    // whole transform.
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    hits.push_back({collider, result.m_hitFraction, Vec3(0.0f), FromBt(normal)});
    if (all) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    // The base callback's hasHit() looks at this member.
    m_collisionObject = result.m_collisionObject;
    return result.m_hitFraction;
  }
  const PhysicsWorld& world;
  Accept accept;
  bool all;
  std::vector<Candidate> hits;
};

// Counterpart of RayCollector for a swept convex shape. Its accept function gets the whole
// candidate, because Cast also filters by fraction and SweepForMover by normal. Both Bullet's
// convex sweep and MoverSweep deliver their hits through addSingleResult.
template <class Accept>
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld& world, Accept accept, bool all,
                 const btCollisionObject* skipped = nullptr)
      : world(world), accept(accept), all(all), skipped(skipped) {}
  // The skipped object (a mover's own capsule) would be tested deep in penetration, which costs
  // the most of any pair, only to be refused.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != skipped;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    Collider* collider =
        world.ColliderOf(result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    // Despite its name, m_hitPointLocal is a world position, and Bullet's own closest-hit callback
    // treats it as one too.
    Candidate hit{collider, result.m_hitFraction, FromBt(result.m_hitPointLocal), FromBt(normal)};
    if (!accept(hit)) return m_closestHitFraction;
    hits.push_back(hit);
    if (all) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
  const PhysicsWorld& world;
  Accept accept;
  bool all;
  const btCollisionObject* skipped;
  std::vector<Candidate> hits;
};

// Even when only the first hit is wanted, earlier and farther entries stay in the list as nearer
// ones arrive, so the smallest fraction has to be picked here. The pointer leads into the given
// vector and is valid only as long as that is unchanged; an empty vector gives null.
const Candidate* Closest(const std::vector<Candidate>& hits) {
  auto found = std::min_element(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    return a.fraction < b.fraction;
  });
  return found == hits.end() ? nullptr : &*found;
}

// Turns a normal that points along the cast back toward its start, so a thin face hit from behind
// reports the side that was met. With direction (0, 0, 1), a normal of (0, 0, 1) becomes (0, 0,
// -1).
Vec3 FacingOrigin(Vec3 normal, Vec3 direction) {
  return glm::dot(normal, direction) > 0.0f ? -normal : normal;
}

}  // namespace

bool PhysicsWorld::QueryAccepts(const Collider* collider, const QueryOptions& options) const {
  // The null test comes first because ColliderOf gives null for an object it cannot name.
  if (!collider || !collider->IsLive()) return false;
  if (collider->IsTrigger() && !options.includeTriggers) return false;
  return options.layers.Contains(collider->Node().Layer());
}

RaycastHit PhysicsWorld::MakeHit(Collider& collider, Vec3 point, Vec3 normal,
                                 float distance) const {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = &collider;
  hit.node = &collider.Node();
  if (RigidBody* body = collider.AttachedBody()) hit.bodyNode = &body->Node();
  return hit;
}

// Bullet reports hits in the order it visits objects, which says nothing about distance.
static std::vector<RaycastHit> SortedByDistance(std::vector<RaycastHit> hits) {
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// Shared path of the ray and sphere queries: a null shape casts a ray, any other is swept without
// rotation. The direction may have any length, but one that is almost zero, or a maxDistance of 0
// or less, gives an empty result.
std::vector<RaycastHit> PhysicsWorld::Cast(const btConvexShape* shape, Vec3 origin, Vec3 direction,
                                           float maxDistance, const QueryOptions& options,
                                           bool all) {
  // Nodes moved since the last step have to reach Bullet first, or the cast would meet the old
  // poses.
  SyncFromNodes();
  std::vector<RaycastHit> result;
  if (glm::length(direction) < 1e-12f || maxDistance <= 0.0f) return result;
  direction = glm::normalize(direction);
  // Fractions below are parts of this capped length, not of maxDistance. With a length of 20, a
  // fraction of 0.25 is a distance of 5.
  float length = std::min(maxDistance, kFar);
  Vec3 end = origin + direction * length;
  std::vector<Candidate> hits;
  if (!shape) {
    // A collider that contains the origin is passed over, so a ray that starts inside a shape can
    // hit what lies outside it. The sweep below reaches the same end through kStartOverlap.
    auto accept = [&](Collider* collider) {
      return QueryAccepts(collider, options) && !collider->Contains(origin);
    };
    RayCollector<decltype(accept)> collector(*this, accept, all);
    world_->rayTest(ToBt(origin), ToBt(end), collector);
    for (Candidate& hit : collector.hits) hit.point = origin + direction * (hit.fraction * length);
    hits = std::move(collector.hits);
  } else {
    auto accept = [&](const Candidate& hit) {
      return QueryAccepts(hit.collider, options) && hit.fraction > kStartOverlap;
    };
    SweepCollector<decltype(accept)> collector(*this, accept, all);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(end));
    world_->convexSweepTest(shape, from, to, collector, 0.0f);
    hits = std::move(collector.hits);
  }
  if (!all) {
    const Candidate* closest = Closest(hits);
    if (!closest) return result;
    // The braced list copies the candidate before the assignment replaces the vector that closest
    // points into.
    hits = {*closest};
  }
  for (const Candidate& hit : hits)
    result.push_back(MakeHit(*hit.collider, hit.point, FacingOrigin(hit.normal, direction),
                             hit.fraction * length));
  return SortedByDistance(std::move(result));
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                const QueryOptions& options) {
  auto hits = Cast(nullptr, origin, direction, maxDistance, options, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 const QueryOptions& options) {
  return Cast(nullptr, origin, direction, maxDistance, options, true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, const QueryOptions& options) {
  // The shape has to live only for the call, since Cast returns hits that do not refer to it.
  btSphereShape sphere(radius);
  auto hits = Cast(&sphere, origin, direction, maxDistance, options, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance,
                                                    const QueryOptions& options) {
  btSphereShape sphere(radius);
  return Cast(&sphere, origin, direction, maxDistance, options, true);
}

namespace {
// Gathers the colliders that touch the probe, each once, although Bullet calls back for every
// contact point. Triggers and layers are left to OverlapSphere, which filters the finished list.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  OverlapQuery(const PhysicsWorld& world, const btCollisionObject& probe)
      : world(world), probe(probe) {}
  // The probe is never added to the world, so it cannot turn up as its own hit.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    // Bullet also reports points that are merely near. A distance of exactly 0 counts as touching.
    if (point.getDistance() > 0.0f) return 0;
    // Bullet may hand the query sphere over as either object, depending on the shapes' pair.
    const bool probeIsA = a->getCollisionObject() == &probe;
    Collider* collider = probeIsA ? world.ColliderOf(b->getCollisionObject(), indexB)
                                  : world.ColliderOf(a->getCollisionObject(), indexA);
    if (collider && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }
  const PhysicsWorld& world;
  const btCollisionObject& probe;
  std::vector<Collider*> found;
};
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 centre, float radius,
                                                   const QueryOptions& options) {
  SyncFromNodes();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  OverlapQuery query(*this, probe);
  world_->contactTest(&probe, query);
  std::vector<Collider*> result;
  for (Collider* collider : query.found)
    if (QueryAccepts(collider, options)) result.push_back(collider);
  return result;
}

namespace {
// Visits what the mover's swept bounds cross, as Bullet's own convex sweep does, and finds the
// impact with each: exactly for primitives (by their cores), through Bullet for other shapes and
// for the rare sweep that starts with the cores overlapping.
struct MoverSweep : btBroadphaseRayCallback {
  MoverSweep(const btConvexShape& shape, const ShapeCore& core, const btTransform& from,
             const btTransform& to, btCollisionWorld::ConvexResultCallback& result)
      : shape(shape), core(core), from(from), to(to), result(result) {
    btVector3 motion = to.getOrigin() - from.getOrigin();
    btVector3 direction = motion.fuzzyZero() ? btVector3(0, 0, 0) : motion.normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis without motion gets a huge inverse instead of a division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The direction has unit length, so this is the distance travelled: a motion of (3, 0, 4) has
    // direction (0.6, 0, 0.8), and the product is 1.8 + 3.2 = 5.
    m_lambda_max = direction.dot(motion);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so the remaining objects need no test.
    if (result.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(object->getBroadphaseHandle())) return true;
    if (!SweepPrimitives(*object)) {
      btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(),
                                          object->getWorldTransform(), result, 0);
    }
    return true;
  }

  // False when Bullet has to decide for this object.
  bool SweepPrimitives(const btCollisionObject& object) {
    const btCollisionShape& objectShape = *object.getCollisionShape();
    const btTransform& placement = object.getWorldTransform();
    if (!objectShape.isCompound()) {
      std::optional<ShapeCore> target = ShapeCore::Of(objectShape, placement);
      // Nothing has been reported for this object yet, so Bullet can take it over from the
      // beginning. The same holds for each return of false below.
      if (!target) return false;
      ShapeCore::Sweep sweep = core.SweepAgainst(*target, motion());
      if (sweep.undecided) return false;
      if (sweep.impact) Report(object, *sweep.impact, nullptr);
      return true;
    }
    const auto& compound = static_cast<const btCompoundShape&>(objectShape);
    std::vector<ShapeCore> children;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      std::optional<ShapeCore> child =
          ShapeCore::Of(*compound.getChildShape(i), placement * compound.getChildTransform(i));
      if (!child) return false;
      children.push_back(*child);
    }
    // Impacts are held back until every child is decided. If they were reported at once and a
    // later child turned out undecided, Bullet would sweep the whole compound again and report the
    // earlier children a second time.
    std::vector<std::pair<int, ShapeCore::Impact>> impacts;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
      ShapeCore::Sweep sweep = core.SweepAgainst(children[i], motion());
      if (sweep.undecided) return false;
      if (sweep.impact) impacts.emplace_back(i, *sweep.impact);
    }
    for (const auto& [index, impact] : impacts) {
      // Same form as Bullet's own compound hits, with -1 as the part and the child as the triangle
      // index, so that ChildIndexOf can read it back. The info is a local, and the collector uses
      // it only during the call.
      btCollisionWorld::LocalShapeInfo info{-1, index};
      Report(object, impact, &info);
    }
    return true;
  }

  // Hands an impact to the collector only if it is nearer than the best so far. The closest
  // fraction starts at 1, so a touch exactly at the end of the motion is dropped.
  void Report(const btCollisionObject& object, const ShapeCore::Impact& impact,
              btCollisionWorld::LocalShapeInfo* info) {
    if (impact.fraction >= result.m_closestHitFraction) return;
    btCollisionWorld::LocalConvexResult hit(&object, info, impact.normal, impact.point,
                                            impact.fraction);
    result.addSingleResult(hit, true);
  }

  btVector3 motion() const { return to.getOrigin() - from.getOrigin(); }

  const btConvexShape& shape;
  const ShapeCore& core;
  btTransform from, to;
  btCollisionWorld::ConvexResultCallback& result;
};
}  // namespace

// Finds the first surface that stops the mover between the two positions, or nothing when they are
// less than 1e-7 apart. Unlike Cast it does not sync from the nodes, so it meets objects where
// Bullet last had them.
std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepForMover(const Collider& mover,
                                                                  const btConvexShape& shape,
                                                                  Vec3 from, Vec3 to) {
  Vec3 motion = to - from;
  if (glm::length(motion) < 1e-7f) return std::nullopt;
  auto accept = [&](const Candidate& hit) {
    // Surfaces the mover leaves (or already sinks into while moving away) do not stop it.
    return hit.collider && hit.collider->IsLive() && Blocks(mover, *hit.collider) &&
           glm::dot(hit.normal, motion) < 0.0f;
  };
  SweepCollector<decltype(accept)> collector(*this, accept, false, mover.OwnObject());
  btTransform start(btQuaternion::getIdentity(), ToBt(from));
  btTransform end(btQuaternion::getIdentity(), ToBt(to));
  std::optional<ShapeCore> core = ShapeCore::Of(shape, start);
  // A shape that ShapeCore cannot describe goes through Bullet's ordinary sweep. Either way the
  // same collector receives the hits.
  if (core) {
    btVector3 low, high;
    // The bounds are taken around the origin because the broadphase adds them to the ray from
    // start to end.
    shape.getAabb(btTransform::getIdentity(), low, high);
    MoverSweep sweep(shape, *core, start, end, collector);
    world_->getBroadphase()->rayTest(start.getOrigin(), end.getOrigin(), sweep, low, high);
  } else {
    world_->convexSweepTest(&shape, start, end, collector, 0.0f);
  }
  const Candidate* closest = Closest(collector.hits);
  if (!closest) return std::nullopt;
  // The fraction refers to the whole motion: 0.25 of a 2 unit move leaves 0.5 units before the
  // impact.
  return SweepHit{closest->fraction, closest->point, closest->normal, closest->collider};
}

}  // namespace engine
