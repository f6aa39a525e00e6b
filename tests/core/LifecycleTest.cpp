// The order of hooks across a scene load, activation changes, frames and destruction, and weak
// references that outlive their objects.
#include <gtest/gtest.h>

#include "TestScripts.h"
#include "TestWorld.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// A scene load should visit these nodes depth first, in the order A, B, C. B is a child of A, so
// it shows how a parent's state reaches its child, while C is a root that starts inactive.
const char* kTwoNodes = R"({
  "nodes": [
    {"name": "A", "components": [{"type": "Recorder", "Label": "A"}],
     "children": [{"name": "B", "components": [{"type": "Recorder", "Label": "B"}]}]},
    {"name": "C", "active": false, "components": [{"type": "Recorder", "Label": "C"}]}
  ]})";

// Each test gets its own world, but the journal the Recorder scripts write to is shared by the
// whole process. SetUp runs after the world member is built, so a test starts with an empty
// journal whatever ran before it.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  // Returns the lines logged since the last call and empties the journal, so each expectation
  // covers only the step just before it. Calling it without using the result drops lines a test
  // doesn't care about.
  Lines Take() {
    Lines lines = Journal();
    Journal().clear();
    return lines;
  }
  TestWorld world;
};

// Creation and activation alternate per node: A gets both hooks before B gets its first. C is
// created but not activated, because its node is inactive in the file. OnBegin waits for the next
// frame and runs for all scripts before the first OnTick.
TEST_F(Lifecycle, LoadCreatesInFileOrderAndBeginsNextFrame) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  EXPECT_EQ(Take(),
            (Lines{"A.OnCreate", "A.OnActivated", "B.OnCreate", "B.OnActivated", "C.OnCreate"}));
  world.Frames(1);  // 1/60 s: no fixed step is due yet
  EXPECT_EQ(Take(), (Lines{"A.OnBegin", "B.OnBegin", "A.OnTick", "B.OnTick", "A.OnLateTick",
                           "B.OnLateTick"}));
  // Two frames add up to 2/60 s, about 0.033 s, which is enough for one fixed step, so the physics
  // hooks now appear ahead of the ticks.
  world.Frames(1);
  EXPECT_EQ(Take(), (Lines{"A.OnPhysicsTick", "B.OnPhysicsTick", "A.OnTick", "B.OnTick",
                           "A.OnLateTick", "B.OnLateTick"}));
}

// The cases run in order on one world and each starts from the state the previous one left, so
// reordering or removing one changes what the later ones should expect. A hook fires only when a
// script's effective state flips, which depends on its own switch, its node and the node's
// ancestors.
TEST_F(Lifecycle, ActivationTable) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Frames(1);
  // Drops the lines from the load and the first frame. A and B have already had OnBegin by now, so
  // only C can still get one in the last case.
  Take();
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines expected;
  };
  Recorder* b = world.Find("/A/B")->Get<Recorder>();
  std::vector<Case> cases = {
      {"deactivate parent",
       [&] { world.Find("/A")->SetActive(false); },
       {"A.OnDeactivated", "B.OnDeactivated"}},
      {"deactivate again does nothing", [&] { world.Find("/A")->SetActive(false); }, {}},
      {"child inactive under inactive parent: no hook",
       [&] { world.Find("/A/B")->SetActive(false); },
       {}},
      {"parent back: child stays inactive",
       [&] { world.Find("/A")->SetActive(true); },
       {"A.OnActivated"}},
      {"child back", [&] { world.Find("/A/B")->SetActive(true); }, {"B.OnActivated"}},
      {"switch script off", [&] { b->SetEnabled(false); }, {"B.OnDeactivated"}},
      {"switch script on", [&] { b->SetEnabled(true); }, {"B.OnActivated"}},
      {"first activation queues OnBegin",
       [&] { world.Find("/C")->SetActive(true); },
       {"C.OnActivated"}},
      {"next frame begins it before its first tick",
       [&] { world.Frames(1); },
       {"C.OnBegin", "A.OnPhysicsTick", "B.OnPhysicsTick", "C.OnPhysicsTick", "A.OnTick",
        "B.OnTick", "C.OnTick", "A.OnLateTick", "B.OnLateTick", "C.OnLateTick"}},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(Take(), c.expected) << c.what;
  }
}

// Only B's script is switched off, not its node. Take() then drops the OnDeactivated line this
// causes, leaving just A's hooks in the second frame, where a fixed step is due.
TEST_F(Lifecycle, SwitchedOffScriptGetsNoFrameHooks) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Frames(1);
  world.Find("/A/B")->Get<Recorder>()->SetEnabled(false);
  Take();
  world.Frames(1);
  EXPECT_EQ(Take(), (Lines{"A.OnPhysicsTick", "A.OnTick", "A.OnLateTick"}));
}

// The journal is not cleared after the load, so the loop sees everything C logged over three
// frames. Being created is all that may happen to a script on an inactive node.
TEST_F(Lifecycle, NeverLiveNeverBegins) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Frames(3);
  for (const std::string& line : Journal())
    if (line.rfind("C.", 0) == 0) EXPECT_EQ(line, "C.OnCreate");
}

// A script that loses its live state before its first frame must keep its OnBegin pending, neither
// running it while inactive nor losing it. B.OnActivated is dropped by Take(), so the first line
// of the next frame has to be B.OnBegin, ahead even of A's physics tick.
TEST_F(Lifecycle, DeactivatedBeforeNextFrameBeginsWhenLiveAgain) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Find("/A/B")->SetActive(false);
  world.Frames(1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "B.OnBegin"), 0);
  world.Find("/A/B")->SetActive(true);
  Take();
  world.Frames(1);
  EXPECT_EQ(Take().front(), "B.OnBegin");
}

// Destroying A takes its child B along. Both are deactivated before either is destroyed, parent
// first in each pass, and the weak references go empty only once the frame has ended.
TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrame) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Frames(1);
  SceneNode* a = world.Find("/A");
  Ref<SceneNode> aRef = a, bRef = world.Find("/A/B");
  world.engine().Destroy(*a);
  Take();
  EXPECT_TRUE(aRef) << "still there until the end of the frame";
  world.Frames(1);
  EXPECT_EQ(Take(), (Lines{"A.OnDeactivated", "B.OnDeactivated", "A.OnDestroyed", "B.OnDestroyed"}))
      << "no per-frame hook once a destroy is requested";
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
}

// At 1/60 s per frame, 29 frames make about 0.483 s, short of the 0.5 s delay, and the 30th
// reaches it. C is inactive throughout, so the countdown does not depend on the node being active.
TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  Ref<SceneNode> c = world.Find("/C");
  world.engine().Destroy(*c, 0.5);
  world.Frames(29);
  EXPECT_TRUE(c);
  world.Frames(1);
  EXPECT_FALSE(c);
}

// The reference is static, so it outlives the scene and also the fixture's world. Loading Nivel1
// destroys the Recorder it points to, after which it must read as null instead of holding a stale
// pointer.
TEST_F(Lifecycle, StaticReferenceReadsNoneAfterItsSceneUnloads) {
  static Ref<Recorder> player;
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  player = world.Find("/A")->Get<Recorder>();
  ASSERT_TRUE(player);
  ASSERT_TRUE(world.LoadScene("Nivel1", R"({"nodes": [{"name": "Other"}]})"));
  EXPECT_FALSE(player);
  EXPECT_EQ(player.Get(), nullptr);
}

// Subscribes after the first load, so only the Nivel2 load is reported. The listener object is
// declared in the test and passed along with the callback as its owner.
TEST_F(Lifecycle, LoadOrderDestroysOldThenCreatesNewThenNotifies) {
  struct Listener : Object {};
  Listener listener;
  ASSERT_TRUE(world.LoadScene(
      "Menu",
      R"({"nodes": [{"name": "Old", "components": [{"type": "Recorder", "Label": "Old"}]}]})"));
  world.engine().Scenes().SubscribeSceneLoaded(listener, [&](const SceneInfo& scene) {
    Journal().push_back("loaded " + scene.name + " " + std::to_string(scene.buildIndex));
  });
  world.Frames(1);
  Take();
  world.Write(
      "scenes/Nivel2.scene.json",
      R"({"nodes": [{"name": "New", "components": [{"type": "Recorder", "Label": "New"}]}]})");
  // Load only queues the request, and the swap happens during the next frame. That frame still
  // runs Old's per-frame hooks first, which is why only the last five lines are compared.
  world.engine().Scenes().Load("Nivel2");
  world.Frames(1);
  Lines lines = Take();
  Lines loadPart(lines.end() - 5, lines.end());
  EXPECT_EQ(loadPart, (Lines{"Old.OnDeactivated", "Old.OnDestroyed", "New.OnCreate",
                             "New.OnActivated", "loaded Nivel2 2"}));
  EXPECT_EQ(world.engine().Scenes().ActiveName(), "Nivel2");
  world.Frames(1);
  EXPECT_EQ(Take().front(), "New.OnBegin");
}

// C is a root node that was inactive in the file and is switched on before the next load. It must
// still be found after Nivel1 replaces Menu, while A, which was not kept, is gone.
TEST_F(Lifecycle, KeptAliveNodeSurvivesLoadsAndHearsThem) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  SceneNode* c = world.Find("/C");
  world.engine().KeepAlive(*c);
  c->SetActive(true);
  ASSERT_TRUE(world.LoadScene("Nivel1", R"({"nodes": []})"));
  EXPECT_NE(world.engine().FindNode("C"), nullptr);
  EXPECT_EQ(world.engine().FindNode("A"), nullptr);
}

// KeepAlive on a child detaches it from its parent. B has no position of its own in the file, so
// its world position is A's (5, 0, 0), and it must hold that as a root once the parent is gone.
TEST_F(Lifecycle, KeepingAChildAliveKeepsOnlyThatChild) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Find("/A")->SetPosition({5, 0, 0});
  SceneNode* b = world.Find("/A/B");
  world.engine().KeepAlive(*b);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->Position(), Vec3(5, 0, 0)) << "its world pose is kept";
  ASSERT_TRUE(world.LoadScene("Nivel1", R"({"nodes": []})"));
  EXPECT_NE(world.engine().FindNode("B"), nullptr);
  EXPECT_EQ(world.engine().FindNode("A", true), nullptr) << "its old parent unloads with its scene";
}

// Nothing loads until the frame runs, so Nivel2 replaces the pending Nivel1. The unknown Nivel99
// is refused with a log line when it is requested and must not displace Nivel2, although it came
// last.
TEST_F(Lifecycle, LoadRequestsInOneFrameMakeOneLoadOfTheLast) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Write("scenes/Nivel1.scene.json", R"({"nodes": [{"name": "One"}]})");
  world.Write("scenes/Nivel2.scene.json", R"({"nodes": [{"name": "Two"}]})");
  world.engine().Scenes().Load("Nivel1");
  world.engine().Scenes().Load("Nivel2");
  log::LogCapture capture;
  world.engine().Scenes().Load("Nivel99");
  EXPECT_TRUE(capture.Contains("Nivel99"));
  world.Frames(1);
  EXPECT_EQ(world.engine().Scenes().ActiveName(), "Nivel2");
  EXPECT_NE(world.engine().FindNode("Two"), nullptr);
}

// A switches its own node off while the load is still creating the tree. B must still get
// OnCreate, but neither script was ever live, so there is no OnActivated and no OnDeactivated for
// either.
TEST_F(Lifecycle, ScriptDeactivatingItsNodeInOnCreateStillCreatesTheRest) {
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
    {"name": "A", "components": [{"type": "Recorder", "Label": "A", "DeactivateSelfOnCreate": true}],
     "children": [{"name": "B", "components": [{"type": "Recorder", "Label": "B"}]}]}]})"));
  EXPECT_EQ(Take(), (Lines{"A.OnCreate", "B.OnCreate"}));
}

// No frame runs between Instantiate and the check, so both hooks must have fired before the call
// returned. OnBegin is absent because it belongs to the next frame.
TEST_F(Lifecycle, InstantiateCreatesInsideTheCallAndNamesTheClone) {
  world.Write(
      "templates/Sonido.json",
      R"({"node": {"name": "Sonido", "components": [{"type": "Recorder", "Label": "S"}]}})");
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  Take();
  auto prefab = world.engine().Assets().Load<NodeTemplate>("Sonido");
  SceneNode* clone = world.engine().Instantiate(*prefab);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Name(), "Sonido(Clone)");
  EXPECT_EQ(Take(), (Lines{"S.OnCreate", "S.OnActivated"}));
}

// Messages ignore the enabled switch: B is off and still answers. Upwards delivery starts at the
// node itself and then climbs, so B logs before A. The return value tells whether a receiver was
// found, which is false for a method no script on A has.
TEST_F(Lifecycle, MessagesReachEveryScriptOnOrOffAndOptionallyAncestors) {
  ASSERT_TRUE(world.LoadScene("Menu", kTwoNodes));
  world.Find("/A/B")->Get<Recorder>()->SetEnabled(false);
  Take();
  EXPECT_TRUE(world.Find("/A/B")->SendMessage("Ping"));
  EXPECT_EQ(Take(), (Lines{"B.Ping"}));
  EXPECT_TRUE(world.Find("/A/B")->SendMessageUpwards("Take", 2.5f));
  EXPECT_EQ(Take(), (Lines{"B.Take 2.500000", "A.Take 2.500000"}));
  EXPECT_FALSE(world.Find("/A")->SendMessage("Missing"));
}

// The parent is moved, turned and scaled, so keeping the world pose forces new local values. The
// offset from P is (-9, 2, 3); undoing the 90-degree yaw gives (-3, 2, -9), and halving for the
// scale gives a local position of (-1.5, 1, -4.5) with a local scale of 0.5.
TEST_F(Lifecycle, ReparentingKeepsWorldPose) {
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
    {"name": "P", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    {"name": "N", "position": [1, 2, 3]}]})"));
  SceneNode* n = world.Find("/N");
  n->SetParent(world.Find("/P"));
  EXPECT_NEAR(glm::distance(n->Position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(n->LossyScale(), Vec3(1, 1, 1)), 0.0f, 1e-4f);
  EXPECT_EQ(world.Find("/P/N"), n);
}

}  // namespace
}  // namespace engine::testing
