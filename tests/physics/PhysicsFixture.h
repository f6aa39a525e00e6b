// An engine with physics installed, gravity as given, and helpers to build small worlds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine::testing {

// Records the physics events its node receives, as "enter:Other", "exit:Other", "contact:Other".
class EventRecorder : public GameScript {
 public:
  void OnZoneEnter(SceneNode& other) override { events.push_back("enter:" + other.Name()); }
  void OnZoneExit(SceneNode& other) override { events.push_back("exit:" + other.Name()); }
  void OnZoneEnter2D(SceneNode& other) override { events.push_back("enter2D:" + other.Name()); }
  void OnContact(const Contact& contact) override {
    events.push_back("contact:" + contact.other->Name());
    lastContact = contact;
  }
  std::vector<std::string> events;
  Contact lastContact;
};

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture();
  PhysicsWorld& World() { return engine.System<PhysicsWorld>(); }
  void Steps(int count);
  SceneNode& Box(const std::string& name, Vec3 position, Vec3 size, int layer = 0);
  SceneNode& Zone(const std::string& name, Vec3 position, Vec3 size);
  SceneNode& Ball(const std::string& name, Vec3 position, float radius = 0.5f, float mass = 1.0f);
  // Writes a scene file with the given JSON and loads it.
  void LoadScene(const std::string& json);

  Engine engine;
};

}  // namespace engine::testing
