/*
 * Makes the physics classes known to the global class registry and gives an engine its 3D and 2D
 * physics worlds. Registration happens once per process, while the two systems are looked up and
 * added separately for each engine.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// The static flag is needed because the registry outlives any one engine: a second engine that
// installs physics finds the classes already there.
static void RegisterComponents() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  ClassRegistry& registry = ClassRegistry::Global();
  registry.Register<RigidBody>("RigidBody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
  registry.Register<CapsuleMover>("CapsuleMover");
  registry.Register<ConfigurableJoint>("ConfigurableJoint");
  registry.Register<RigidBody2D>("RigidBody2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
}

void InstallPhysics(Engine& engine) {
  RegisterComponents();
  // The lookup keeps a repeated install on the same engine from adding a second world of this
  // type.
  if (!engine.FindSystem<PhysicsWorld>()) engine.AddSystem(std::make_unique<PhysicsWorld>());
  if (!engine.FindSystem<PhysicsWorld2D>()) engine.AddSystem(std::make_unique<PhysicsWorld2D>());
}

}  // namespace engine
