// Scene-authored bindings: a key calls its method once per press, at any time scale, and an input
// action calls its method with each phase; a shown blocking panel takes the frame's input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBinding.h"

namespace engine {

// The receiver of the calls made by the scene's bindings. It keeps a plain count and the phases in
// the order they came, so a test can check how often and in what order it was called.
class PressCounter : public GameScript {
 public:
  int presses = 0;
  std::vector<InputActionPhase> phases;
  void Press() { ++presses; }
  void Phase(const InputActionContext& context) { phases.push_back(context.phase); }
  // The strings given here are the names that the "method" entries of scene.json use, so a rename
  // must be made in both places.
  static void Describe(ClassBuilder<PressCounter>& c) {
    c.Method("Press", &PressCounter::Press).Method("Phase", &PressCounter::Phase);
  }
};

}  // namespace engine

using engine::PressCounter;
// The bare class name, reachable through the using declaration above, is also the "type" string by
// which the scene asks for the component.
REGISTER_CLASS(PressCounter)

namespace engine {
namespace {

class Bindings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("input-system-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "input");
    std::filesystem::copy_file("content/input/carInputs.json", root / "input/carInputs.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Panel starts inactive, so its InputBlocker takes nothing until a test shows it. Its Q key
    // calls the same counter on Zone as the E key does.
    std::ofstream(root / "scene.json") << R"({"nodes": [{"name": "Zone", "components": [
      {"type": "PressCounter"},
      {"type": "KeyBinding", "Key": "E", "OnPress": {"target": ".", "method": "Press"}},
      {"type": "ActionBinding", "Set": "carInputs", "Action": "carAction/brake",
       "Call": {"target": ".", "method": "Phase"}}]},
      {"name": "Panel", "active": false, "components": [
      {"type": "InputBlocker"},
      {"type": "KeyBinding", "Key": "Q", "OnPress": {"target": "/Zone", "method": "Press"},
       "WhileBlocked": true}]}]})";
    engine = std::make_unique<Engine>(EngineOptions{root});
    input = &InstallInput(*engine, "content/input/axes.json");
    ASSERT_TRUE(engine->LoadSceneFileNow(root / "scene.json", "Test"));
    counter = engine->FindNode("Zone")->Get<PressCounter>();
  }
  void TearDown() override {
    // The engine goes first; counter points to a component of its scene and must not be used after
    // this.
    engine.reset();
    std::filesystem::remove_all(root);
  }
  // Runs one frame of 1/60 s. The events go in after PrepareFrame and before RunFrame, so the
  // frame that follows sees them. Without an argument the function is empty, tests false, and the
  // frame runs with no new events.
  void Frame(const std::function<void(InputState&)>& events = {}) {
    input->PrepareFrame(1.0f / 60);
    if (events) events(input->State());
    engine->RunFrame(1.0 / 60);
  }
  std::filesystem::path root;
  std::unique_ptr<Engine> engine;
  InputSystem* input;
  PressCounter* counter;
};

TEST_F(Bindings, KeyCallsOncePerPressEvenWhilePaused) {
  engine->Time().SetTimeScale(0);
  // Press, hold, release, press: frames 1 and 4 count. A binding that repeated while the key is
  // held would also count frame 2 and give 3.
  Frame([](InputState& s) { s.OnKeyDown(Key::E); });
  Frame();
  Frame([](InputState& s) { s.OnKeyUp(Key::E); });
  Frame([](InputState& s) { s.OnKeyDown(Key::E); });
  EXPECT_EQ(counter->presses, 2);
}

TEST_F(Bindings, SwitchedOffBindingDoesNothing) {
  engine->FindNode("Zone")->Get<KeyBinding>()->SetEnabled(false);
  Frame([](InputState& s) { s.OnKeyDown(Key::E); });
  EXPECT_EQ(counter->presses, 0);
}

TEST_F(Bindings, ActionReportsItsPhases) {
  Frame([](InputState& s) { s.OnKeyDown(Key::Space); });
  Frame([](InputState& s) { s.OnKeyUp(Key::Space); });
  // front() and back() need a filled list, hence the ASSERT. Phases between the first and the last
  // are left open.
  ASSERT_FALSE(counter->phases.empty());
  EXPECT_EQ(counter->phases.front(), InputActionPhase::Started);
  EXPECT_EQ(counter->phases.back(), InputActionPhase::Canceled);
}

// While the panel is shown only its WhileBlocked key answers, and nothing of the frame is left
// for bindings, actions or scripts; hiding it gives the input back.
TEST_F(Bindings, ShownBlockingPanelTakesTheFrame) {
  engine->FindNode("Panel", true)->SetActive(true);
  Frame([](InputState& s) {
    s.OnKeyDown(Key::E);
    s.OnKeyDown(Key::Space);
  });
  EXPECT_TRUE(input->Blocked());
  EXPECT_EQ(counter->presses, 0);
  EXPECT_TRUE(counter->phases.empty());
  EXPECT_FALSE(input->State().GetKey(Key::E));
  Frame([](InputState& s) { s.OnKeyDown(Key::Q); });
  EXPECT_EQ(counter->presses, 1);
  engine->FindNode("Panel", true)->SetActive(false);
  // E was never released after the first frame, yet this key-down counts as a new press, so the
  // count goes from 1 to 2.
  Frame([](InputState& s) { s.OnKeyDown(Key::E); });
  EXPECT_FALSE(input->Blocked());
  EXPECT_EQ(counter->presses, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The failure line is reached only if InstallInput returns. An exception of another type passes
// the catch and fails the test through gtest.
TEST(InstallInput, AMissingAxesFileIsAnErrorNamingIt) {
  Engine engine(EngineOptions{std::filesystem::temp_directory_path()});
  try {
    InstallInput(engine, "nowhere/axes.json");
    ADD_FAILURE() << "installed without its axes";
  } catch (const InputError& error) {
    EXPECT_EQ(std::string(error.what()), "nowhere/axes.json: cannot be opened");
  }
}

}  // namespace
}  // namespace engine
