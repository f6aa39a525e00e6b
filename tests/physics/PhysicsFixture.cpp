/*
 * Sets up an engine with physics for each test and builds the nodes that tests ask for. The node
 * helpers return references to nodes in that engine, so a test can adjust them before stepping.
 * Stepping drives the 3D world directly at 0.02 s a step.
 */
#include "PhysicsFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

PhysicsFixture::PhysicsFixture() : engine(EngineOptions{"tests/data/physics"}) {
  // A static local runs its initializer once per process, while this constructor runs for every
  // test; the global registry thus gets the class a single time.
  static bool registered = ClassRegistry::Global().Register<EventRecorder>("EventRecorder");
  (void)registered;
  InstallPhysics(engine);
}

void PhysicsFixture::Steps(int count) {
  engine.RunFrame(0);  // scripts added since the last frame begin, and so receive events
  for (int i = 0; i < count; ++i) World().FixedStep(0.02);
}

SceneNode& PhysicsFixture::Box(const std::string& name, Vec3 position, Vec3 size, int layer) {
  SceneNode& node = engine.CreateNode(name);
  node.SetLayer(layer);
  node.SetPosition(position);
  node.Add<BoxCollider>()->SetSize(size);
  return node;
}

SceneNode& PhysicsFixture::Zone(const std::string& name, Vec3 position, Vec3 size) {
  // Placed on the Ignore Raycast layer, so queries with default options pass through it.
  SceneNode& node = Box(name, position, size, LayerTable::kIgnoreRaycast);
  node.Get<BoxCollider>()->SetTrigger(true);
  node.Add<EventRecorder>();
  return node;
}

SceneNode& PhysicsFixture::Ball(const std::string& name, Vec3 position, float radius, float mass) {
  SceneNode& node = engine.CreateNode(name);
  node.SetPosition(position);
  node.Add<SphereCollider>()->SetRadius(radius);
  node.Add<RigidBody>()->SetMass(mass);
  return node;
}

void PhysicsFixture::LoadScene(const std::string& json) {
  auto folder = std::filesystem::temp_directory_path() / "physics_tests";
  std::filesystem::create_directories(folder);
  auto file = folder / "Scene.scene.json";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // engine reads the file.
  std::ofstream(file) << json;
  ASSERT_TRUE(engine.LoadSceneFileNow(file, "Scene"));
}

}  // namespace engine::testing
