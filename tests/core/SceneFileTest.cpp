// Scene and template files: every field kind read from a file, references bound, templates and
// overrides, and the errors a broken file gives (naming file and node path) without a crash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestScripts.h"
#include "TestWorld.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

TEST(SceneFile, ReadsEveryFieldKind) {
  TestWorld world;
  // Written before the scene loads, because the scene's Prefab field names this template.
  world.Write("templates/Coin.json", R"({"node": {"name": "Coin"}})");
  ASSERT_TRUE(world.LoadScene("Menu", R"({
    // comments are allowed
    "nodes": [
      {"name": "Holder", "components": [{"type": "FieldHolder",
        "Flag": true, "Count": 4, "Speed": 2.5, "Text": "hola", "Offset": [1, 2, 3],
        "Tint": "#FF000080", "Turn": [0, 90, 0], "Mask": ["Default", "Player"], "How": "Run",
        "Curve": [[0, 0], [1, 10]], "Target": "/Other", "Other": "/Other",
        "Targets": ["/Other", "Child"], "Numbers": [1, 2.5], "Prefab": "Coin",
        "OnUse": {"target": "/Other", "method": "Ping"}}],
       "children": [{"name": "Child"}]},
      {"name": "Other", "layer": "Player", "components": [{"type": "Recorder"}]}
    ]})"));
  // The scene is read into one FieldHolder, and each check below takes a field with its own JSON
  // form.
  auto* holder = world.Find("/Holder")->Get<FieldHolder>();
  EXPECT_TRUE(holder->Flag);
  EXPECT_EQ(holder->Count, 4);
  EXPECT_FLOAT_EQ(holder->Speed, 2.5f);
  EXPECT_EQ(holder->Text, "hola");
  EXPECT_EQ(holder->Offset, Vec3(1, 2, 3));
  // The last pair of the colour's hex digits is alpha: 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(holder->Tint.a, 128 / 255.0f, 1e-6);
  // The angles are degrees: 90 about y turns forward into right. The distance has a tolerance
  // because the rotation is computed in floats.
  EXPECT_NEAR(glm::distance(holder->Turn * kForward, kRight), 0.0f, 1e-5f);
  // Default is layer 0 and Player is layer 8, so the two names set bits 0 and 8: 1 + 256 = 257.
  EXPECT_EQ(holder->Mask.bits, (1u << 0) | (1u << 8));
  EXPECT_EQ(holder->How, FieldHolder::Mode::Run);
  // Halfway between the keys (0, 0) and (1, 10).
  EXPECT_FLOAT_EQ(holder->Curve.Evaluate(0.5f), 5.0f);
  EXPECT_EQ(holder->Target.Get(), world.Find("/Other"));
  // The same path as Target, but this field holds a component: the reference binds to the Recorder
  // on the node, not to the node.
  EXPECT_EQ(holder->Other.Get(), world.Find("/Other")->Get<Recorder>());
  ASSERT_EQ(holder->Targets.size(), 2u);
  // Without a leading '/', the path starts at the node that holds the component, so "Child" is
  // /Holder/Child.
  EXPECT_EQ(holder->Targets[1].Get(), world.Find("/Holder/Child"));
  EXPECT_EQ(holder->Numbers, (std::vector<float>{1, 2.5f}));
  ASSERT_TRUE(holder->Prefab);
  EXPECT_EQ(holder->Prefab->Name(), "Coin");
  EXPECT_EQ(world.Find("/Other")->Layer(), 8);
  // The journal outlives a single test, so entries left by earlier calls are cleared before the
  // one under test.
  Journal().clear();
  EXPECT_TRUE(holder->OnUse.Invoke());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"R.Ping"}));
}

TEST(SceneFile, EmptyReferenceReadsNone) {
  // A null must load as an unbound reference, not be refused as a missing node or template.
  TestWorld world;
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [{"name": "H", "components": [
    {"type": "FieldHolder", "Target": null, "Prefab": null}]}]})"));
  EXPECT_FALSE(world.Find("/H")->Get<FieldHolder>()->Target);
}

// One file that must be refused, and a piece of the log text that has to say why. The texts are
// std::string because one scene is built at run time.
struct BrokenCase {
  std::string what;
  std::string scene;
  std::string expectedFragment;
};

// Nodes nested `depth` deep, each the only child of the one before.
std::string NestedScene(int depth) {
  std::string scene = R"({"nodes": [)";
  // Opens one node and its child list per level, and the next loop closes them in pairs. A depth
  // of 2 gives N holding N, whose own list is empty; with single children no commas are needed.
  for (int i = 0; i < depth; ++i) scene += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) scene += "]}";
  return scene + "]}";
}

TEST(SceneFile, BrokenFilesAreRefusedWithFileAndNodePath) {
  std::vector<BrokenCase> cases = {
      {"syntax", R"({"nodes": [ {"name": "A", ]})", "parse error"},
      {"unknown component", R"({"nodes": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "/A: unknown component or script 'Nope'"},
      {"unknown field",
       R"({"nodes": [{"name": "A", "components": [{"type": "FieldHolder", "Fov": 1}]}]})",
       "/A: unknown field 'Fov' on FieldHolder"},
      {"wrong type",
       R"({"nodes": [{"name": "A", "components": [{"type": "FieldHolder", "Count": "x"}]}]})",
       "/A: FieldHolder.Count: expected a whole number"},
      {"missing node",
       R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "FieldHolder", "Target": "/Ghost"}]}]}]})",
       "/A/B: FieldHolder.Target: no node at '/Ghost'"},
      {"wrong component",
       R"({"nodes": [{"name": "A", "components": [{"type": "FieldHolder", "Other": "/A"}]}]})",
       "/A: FieldHolder.Other: node '/A' has no component"},
      {"bad enum",
       R"({"nodes": [{"name": "A", "components": [{"type": "FieldHolder", "How": "Fly"}]}]})",
       "'Fly' is not a member"},
      {"unknown layer", R"({"nodes": [{"name": "A", "layer": "Sky"}]})", "/A: unknown layer"},
      {"unknown node key", R"({"nodes": [{"name": "A", "colour": 1}]})",
       "/A: unknown node key 'colour'"},
      {"missing template", R"({"nodes": [{"template": "Ghost"}]})", "template 'Ghost'"},
      {"not an object", R"([1, 2])", "a scene file is a JSON object"},
      {"number out of range", "{\"nodes\": [\n  {\"name\": \"A\", \"position\": [1e999, 0, 0]}]}",
       "number overflow parsing '1e999' at line 2, column 30"},
      {"instance named by a number", R"({"nodes": [{"name": 5, "template": "Coin"}]})",
       "/Coin: name: expected a string"},
      {"component type of another kind",
       R"({"nodes": [{"name": "A", "components": [{"type": 3}]}]})",
       "/A: a component is an object"},
      {"nodes nested 200,000 deep", NestedScene(200000), "nest more than 256 levels deep"},
  };
  for (const BrokenCase& c : cases) {
    // A new world for each case, so a failed load can't affect the next one.
    TestWorld world;
    // Needed by the case that makes an instance of Coin: without the file it would fail for a
    // missing template instead of the bad name.
    world.Write("templates/Coin.json", R"({"node": {"name": "Coin"}})");
    ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [{"name": "Before"}]})"));
    // Starts after the good scene has loaded, so the capture holds only what the refused load
    // logs.
    log::LogCapture capture;
    EXPECT_FALSE(world.LoadScene("Nivel1", c.scene)) << c.what;
    EXPECT_TRUE(capture.Contains("Nivel1.scene.json")) << c.what;
    EXPECT_TRUE(capture.Contains(c.expectedFragment))
        << c.what << ": " << ::testing::PrintToString(capture.Lines());
    // A refused file must leave the running scene whole: its nodes are still found and its name is
    // still the active one.
    EXPECT_NE(world.Find("/Before"), nullptr) << c.what << ": the old scene stays";
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Menu") << c.what;
  }
}

TEST(SceneFile, TemplatesNestAndOverride) {
  TestWorld world;
  // The '/Title' here means the child of this template, wherever an instance of it ends up.
  world.Write("templates/Panel.json", R"({"node": {"name": "Panel", "children": [
    {"name": "Title", "components": [{"type": "Recorder", "Label": "Title"}]},
    {"name": "Close", "components": [{"type": "FieldHolder", "Target": "/Title"}]}]}})");
  // Hud holds an instance of Panel, so the scene below reaches Title through two levels of
  // templates.
  world.Write("templates/Hud.json",
              R"({"node": {"name": "Hud", "children": [{"template": "Panel"}]}})");
  // Override keys are paths from the instance's root, without its name: "Panel/Title" is
  // /HUD/Panel/Title. The added node refers to /HUD/Extra, which the file gives only after the
  // override, so references can be bound only once the whole tree is there.
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
    {"template": "Hud", "name": "HUD", "position": [1, 0, 0],
     "override": {"Panel/Title": {"active": false, "components": [{"type": "Recorder", "Label": "Patched"}]},
                  "Panel": {"children": [{"name": "Added", "components": [{"type": "FieldHolder", "Target": "/HUD/Extra"}]}]}},
     "children": [{"name": "Extra"}]}]})"));
  EXPECT_EQ(world.Find("/HUD")->Position(), Vec3(1, 0, 0));
  SceneNode* title = world.Find("/HUD/Panel/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->ActiveSelf());
  // The override's component entry matched the Recorder already on the node by its type and
  // changed its Label in place.
  EXPECT_EQ(title->GetAll<Recorder>().size(), 1u) << "the override patches, it does not add";
  EXPECT_EQ(title->Get<Recorder>()->Label, "Patched");
  // Close still points at Title after the instance was renamed, nested and patched.
  EXPECT_EQ(world.Find("/HUD/Panel/Close")->Get<FieldHolder>()->Target.Get(), title)
      << "'/' in a template is its own root";
  EXPECT_NE(world.Find("/HUD/Extra"), nullptr);
  SceneNode* added = world.Find("/HUD/Panel/Added");
  ASSERT_NE(added, nullptr) << "an override adds children to the node it names";
  EXPECT_EQ(added->Get<FieldHolder>()->Target.Get(), world.Find("/HUD/Extra"))
      << "the override's references are the scene's";
}

// An override that replaces a list of references drops the template's own list: its pending
// bindings must not write into the storage the new list replaced.
TEST(SceneFile, AnOverrideReplacesAListOfReferences) {
  TestWorld world;
  // The template's list has one entry and the override's has three, so the new list differs in
  // size as well as in content.
  world.Write("templates/Panel.json", R"({"node": {"name": "Panel", "children": [
    {"name": "A"}, {"name": "B"},
    {"name": "Holder", "components": [{"type": "FieldHolder", "Targets": ["/A"]}]}]}})");
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
    {"template": "Panel", "name": "HUD",
     "override": {"Holder": {"components": [{"type": "FieldHolder", "Targets": ["/HUD/B", "/HUD/A", "/HUD/B"]}]}}}]})"));
  const auto& targets = world.Find("/HUD/Holder")->Get<FieldHolder>()->Targets;
  // Neither merged nor stripped of repeats: /HUD/B is listed twice and stays twice, in the order
  // written, and the template's lone /A adds no fourth entry.
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0].Get(), world.Find("/HUD/B"));
  EXPECT_EQ(targets[1].Get(), world.Find("/HUD/A"));
  EXPECT_EQ(targets[2].Get(), world.Find("/HUD/B"));
}

TEST(SceneFile, SelfIncludingTemplateIsAnErrorNotAStackOverflow) {
  TestWorld world;
  // Expanding Loop asks for Loop again, so reading it has no natural end. The load has to notice
  // this and fail, with the template's name in the log.
  world.Write("templates/Loop.json",
              R"({"node": {"name": "Loop", "children": [{"template": "Loop"}]}})");
  log::LogCapture capture;
  EXPECT_FALSE(world.LoadScene("Menu", R"({"nodes": [{"template": "Loop"}]})"));
  EXPECT_TRUE(capture.Contains("Loop"));
}

// The template is sound on its own; the scene's override renames the node it refers to.
TEST(SceneFile, AnErrorInsideATemplateInstanceNamesTheSceneAndTheInstance) {
  TestWorld world;
  world.Write("templates/Panel.json", R"({"node": {"name": "Panel", "children": [
    {"name": "Title"},
    {"name": "Holder", "components": [{"type": "FieldHolder", "Target": "/Title"}]}]}})");
  log::LogCapture capture;
  // The override renames Title, so the template's own reference to '/Title' finds nothing when it
  // is bound.
  EXPECT_FALSE(world.LoadScene("Nivel1", R"({"nodes": [
    {"template": "Panel", "name": "HUD", "override": {"Title": {"name": "Renamed"}}}]})"));
  // The message has two parts: first the scene file and the instance, by its name in the scene
  // (/HUD), then the template file and the node by its path in there (/Panel/Holder). A maintainer
  // needs both, as either file could be the one to change.
  EXPECT_TRUE(capture.Contains("Nivel1.scene.json: /HUD: in template "))
      << ::testing::PrintToString(capture.Lines());
  EXPECT_TRUE(
      capture.Contains("Panel.json: /Panel/Holder: FieldHolder.Target: no node at '/Title'"))
      << ::testing::PrintToString(capture.Lines());
}

TEST(SceneFile, ABrokenSceneReachedInPlayReturnsToTheTitleScene) {
  TestWorld world;
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [{"name": "Title"}]})"));
  // A second good scene is made active first, so ending in Menu shows a real return and not just
  // that the old scene stayed.
  ASSERT_TRUE(world.LoadScene("Nivel1", R"({"nodes": [{"name": "Level"}]})"));
  // Only the file is written here. The load is asked for through Scenes().Load, as a script would
  // in play, and takes effect in the frame that follows.
  world.Write("scenes/Nivel2.scene.json", R"({"nodes": [{"name": "A", "scale": [1e999, 1, 1]}]})");
  log::LogCapture capture;
  world.engine().Scenes().Load("Nivel2");
  world.Frames(1);
  EXPECT_EQ(world.engine().Scenes().ActiveName(), "Menu");
  EXPECT_NE(world.Find("/Title"), nullptr);
  EXPECT_TRUE(capture.Contains("scene 'Nivel2' not loaded"));
  EXPECT_TRUE(capture.Contains("returning to the title scene 'Menu'"));

  // A broken title scene is reported once and leaves the game where it is.
  world.Write("scenes/Menu.scene.json", "{");
  // Drops the messages of the first failure, which include "returning" and would spoil the checks
  // below.
  capture.Clear();
  // Menu is now both the scene that fails and the one to fall back on. Trying the fallback would
  // only fail again, so there must be a single "not loaded" and no "returning".
  world.engine().Scenes().Load("Menu");
  world.Frames(1);
  EXPECT_EQ(capture.Count("not loaded"), 1u);
  EXPECT_FALSE(capture.Contains("returning"));
}

TEST(SceneFile, AWrongProjectLayerIsNamedAndTheRestOfTheProjectStillApplies) {
  TestWorld world;
  // One good entry, 9, among three wrong ones: a number out of range, a key that isn't a number
  // and a name that isn't a string.
  world.Write("project.json", R"({"buildList": ["Menu", "Nivel1"],
    "layers": {"9": "Water2", "40": "Sky", "x": "Ground", "10": 3}})");
  log::LogCapture capture;
  // The project file is read while an engine is constructed, so a new one is made after the file
  // is rewritten; the world's own engine was built before.
  Engine engine(EngineOptions{world.Root(), 7});
  EXPECT_EQ(engine.Scenes().BuildList(), (std::vector<std::string>{"Menu", "Nivel1"}));
  EXPECT_EQ(engine.Layers().LayerOf("Water2"), std::optional<int>(9));
  EXPECT_TRUE(capture.Contains("layers entry \"40\""));
  EXPECT_TRUE(capture.Contains("layers entry \"x\""));
  EXPECT_TRUE(capture.Contains("layers entry \"10\""));

  world.Write("project.json", R"({"buildList": ["Menu", 7]})");
  capture.Clear();
  Engine second(EngineOptions{world.Root(), 7});
  // Entries are counted from 0, so the 7 after "Menu" is entry 1.
  EXPECT_TRUE(capture.Contains("project.json: buildList entry 1 (7) is not a scene name"))
      << ::testing::PrintToString(capture.Lines());
}

TEST(SceneFile, UnknownSceneNameLoadsNothing) {
  TestWorld world;
  log::LogCapture capture;
  // Three ways to ask for a scene that isn't there: an unknown name, an empty name and an index
  // past the build list. Each logs one error, which makes the 3 below, and none leaves a load
  // waiting.
  EXPECT_FALSE(world.engine().LoadSceneNow("Nowhere"));
  world.engine().Scenes().Load("");
  world.engine().Scenes().Load(99);
  EXPECT_FALSE(world.engine().Scenes().LoadPending());
  EXPECT_EQ(capture.Count("error"), 3u);
}

TEST(Registry, StaticsResetToTheirStartValues) {
  // Both values differ from the start values, 3 and false, so the reset has something to undo.
  FieldHolder::counter = 42;
  FieldHolder::flagged = true;
  ClassRegistry::Global().ResetStatics();
  EXPECT_EQ(FieldHolder::counter, 3);
  EXPECT_FALSE(FieldHolder::flagged);
  const StaticInfo* info = ClassRegistry::Global().Find("FieldHolder")->FindStatic("counter");
  ASSERT_NE(info, nullptr);
  // read takes the JSON value into the static itself, and write gives the current value back as
  // JSON.
  info->read(nlohmann::json(9));
  EXPECT_EQ(FieldHolder::counter, 9);
  EXPECT_EQ(info->write(), nlohmann::json(9));
  // Statics are shared by the whole process; without this the 9 would stay for the tests that run
  // later.
  ClassRegistry::Global().ResetStatics();
}

TEST(Registry, MethodsByNameConvertTheirArgument) {
  TestWorld world;
  ASSERT_TRUE(world.LoadScene(
      "Menu", R"({"nodes": [{"name": "A", "components": [{"type": "Recorder"}]}]})"));
  Journal().clear();
  Component& recorder = *world.Find("/A")->Get<Recorder>();
  struct Case {
    const char* method;
    MethodArg argument;
    InvokeResult result;
  };
  // Take works with a float: the whole number 2 is converted and noted as 2.000000, while a string
  // is refused. Ping is called although it is given an argument it has no use for.
  std::vector<Case> cases = {{"Take", 2, InvokeResult::Called},
                             {"Take", 1.5f, InvokeResult::Called},
                             {"Take", std::string("x"), InvokeResult::BadArgument},
                             {"Ping", 3, InvokeResult::Called},
                             {"Nothing", {}, InvokeResult::NotFound}};
  for (const Case& c : cases)
    EXPECT_EQ(ClassRegistry::Invoke(recorder, c.method, c.argument), c.result) << c.method;
  // Only the three calls that returned Called left an entry, so a refused argument or an unknown
  // name ran nothing.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"R.Take 2.000000", "R.Take 1.500000", "R.Ping"}));
}

TEST(Registry, HooksAreOnlyCalledWhereOverridden) {
  const ClassInfo* recorder = ClassRegistry::Global().Find("Recorder");
  const ClassInfo* holder = ClassRegistry::Global().Find("FieldHolder");
  // Compared for equality, not just for the bits being present: a hook marked without an override
  // would fail as well.
  EXPECT_EQ(recorder->hooks, kHookTick | kHookLateTick | kHookPhysicsTick);
  EXPECT_EQ(holder->hooks, 0u);
}

}  // namespace
}  // namespace engine::testing
