/*
 * Builds a complete engine around the test scene and gives the tests small steps to drive it. The
 * constructor resets the class statics, installs the modules, loads the scene, picks up the hero
 * and adds the target's hit counter, then lets half a second pass. Every input helper ends in
 * Frame, so game time moves only when a test asks for it. Lookups throw instead of returning null,
 * which ends a test at the missing node.
 */
#include "tests/firstperson/FirstPersonFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "app/EngineModules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kContent = "tests/data/firstperson";
}  // namespace

FirstPersonTest::FirstPersonTest(const std::string& sceneName)
    : engine(engine::EngineOptions{kContent}) {
  // Statics outlive an engine within one test process. They are cleared before the scene loads
  // because the hero is read from one of them further down.
  engine::ClassRegistry::Global().ResetStatics();
  const char* dataDir = std::getenv("GAME_DATA_DIR");
  app::InstallEngineModules(engine, dataDir ? dataDir : "build/test-data/firstperson_tests");
  engine.System<engine::UiSystem>().SetScreenSize({1280.0f, 720.0f});
  // Gtest's fatal assertions cannot be used in a constructor, so a failed load is reported by an
  // exception.
  if (!engine.LoadSceneFileNow(std::string(kContent) + "/scenes/PruebaFPS.scene.json", sceneName))
    throw std::runtime_error("the first-person test scene did not load");
  hero = FPSController::fPSController;
  target = Node("/Objetivo").Add<BlancoPrueba>();
  Frames(30);  // begun, settled on the floor, past the guns' first fire interval
}

engine::InputState& FirstPersonTest::Input() {
  return engine.System<engine::InputSystem>().State();
}

void FirstPersonTest::Frame(const Events& events) {
  auto& input = engine.System<engine::InputSystem>();
  input.PrepareFrame(static_cast<float>(kFrame));
  if (events) events(input.State());
  engine.RunFrame(kFrame);
}

void FirstPersonTest::Frames(int count, const Events& eachFrame) {
  for (int i = 0; i < count; ++i) Frame(eachFrame);
}

void FirstPersonTest::Seconds(double seconds, const Events& eachFrame) {
  // Rounds to the nearest whole frame: 0.45 s gives 27 + 0.5, cut to 27 frames. Events, when
  // given, are fed again on each of them.
  Frames(static_cast<int>(seconds * 60.0 + 0.5), eachFrame);
}

void FirstPersonTest::KeyDown(engine::Key key) {
  Frame([key](engine::InputState& in) { in.OnKeyDown(key); });
}

void FirstPersonTest::KeyUp(engine::Key key) {
  Frame([key](engine::InputState& in) { in.OnKeyUp(key); });
}

void FirstPersonTest::TapKey(engine::Key key) {
  KeyDown(key);
  KeyUp(key);
}

void FirstPersonTest::Click(engine::MouseButton button) {
  // Press and release go into separate frames, so a click takes two frames of game time.
  Frame([button](engine::InputState& in) { in.OnMouseButtonDown(button); });
  Frame([button](engine::InputState& in) { in.OnMouseButtonUp(button); });
}

void FirstPersonTest::LookAt(float yaw, float pitch) {
  hero->rotationX = yaw;
  hero->rotationY = pitch;
  // 90 frames; a shot fired sooner could leave along the old direction.
  Seconds(1.5);
}

WeaponRanged& FirstPersonTest::Gun() {
  WeaponRanged* gun = hero->Node().GetInChildren<WeaponRanged>();
  if (!gun) throw std::runtime_error("no active gun");
  return *gun;
}

engine::SceneNode& FirstPersonTest::Node(const std::string& path) {
  engine::SceneNode* node = engine.FindNode(path, true);
  if (!node) throw std::runtime_error("no node " + path);
  return *node;
}

int FirstPersonTest::CountClones(const engine::SceneNode& parent,
                                 const std::string& templateName) const {
  int count = 0;
  // Looks at direct children only, and skips clones already marked for destruction even if they
  // are still attached.
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    if (parent.Child(i)->Name() == templateName + "(Clone)" &&
        !parent.Child(i)->IsDestroyRequested())
      ++count;
  return count;
}
