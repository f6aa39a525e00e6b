// Installs the physics module into an engine: registers its components for scene files
// (RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CapsuleMover,
// ConfigurableJoint, RigidBody2D, BoxCollider2D, CircleCollider2D) and adds the 3D and 2D
// physics systems (PhysicsWorld, PhysicsWorld2D). Call once per Engine, before loading scenes.
#pragma once

namespace engine {

class Engine;

void InstallPhysics(Engine& engine);

}  // namespace engine
