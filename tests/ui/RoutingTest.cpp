/*
 * Checks which widget a pointer reaches and what a button then does with it. HitOrder asks the
 * UiSystem directly for the graphic at a point, while ButtonRouting sends presses, moves and lifts
 * through it and compares the order of the events that come out. The recorder script stands for
 * calls authored in the scene and the events vector for listeners added in code, so both ways of
 * reacting to a button are covered. The last test loads a whole HUD from a scene file and taps it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/ui/HudFixture.h"

namespace engine::testing {
namespace {

class HitOrder : public HudTest {
 protected:
  // Two overlapping buttons on one canvas; "Front" is the later sibling.
  void SetUp() override {
    hud = &MakeCanvas("Hud");
    back = &MakeImage("Back", *hud, {0, 0, 200, 200});
    front = &MakeImage("Front", *hud, {100, 100, 200, 200});
  }
  std::string HitAt(Vec2 p) {
    // Hit tests use the rectangles of the last layout, so this pass is needed for nodes that a
    // test has just created or changed.
    ui->UpdateLayout();
    Graphic* hit = ui->GraphicAt(p);
    // An empty string stands for no graphic at the point, which lets the tests compare names
    // without checking for null.
    return hit ? hit->Node().Name() : "";
  }
  SceneNode* hud = nullptr;
  SceneNode* back = nullptr;
  SceneNode* front = nullptr;
};

TEST_F(HitOrder, LaterSiblingIsOnTopAndChildOverParent) {
  EXPECT_EQ(HitAt({150, 150}), "Front");
  EXPECT_EQ(HitAt({50, 50}), "Back");
  EXPECT_EQ(HitAt({500, 500}), "");
  // The child covers pixels 140 to 160 on both axes, inside Front as well. Being deeper in the
  // tree does not lift it over a later sibling of its parent.
  MakeImage("Child", *back, {140, 140, 20, 20});  // child of the back one, still under Front
  EXPECT_EQ(HitAt({150, 150}), "Front");
  MakeImage("FrontChild", *front, {40, 40, 20, 20});
  EXPECT_EQ(HitAt({150, 150}), "FrontChild");
}

TEST_F(HitOrder, SwitchedOffInactiveOrNonTargetGraphicsLetPointersThrough) {
  // One way of taking a graphic out of hit testing; the function is applied to a fresh cover in
  // each round.
  struct Case {
    const char* name;
    void (*hide)(SceneNode&);
  };
  const Case cases[] = {
      {"image switched off", [](SceneNode& n) { n.Get<Image>()->SetEnabled(false); }},
      {"node inactive", [](SceneNode& n) { n.SetActive(false); }},
      {"not a raycast target", [](SceneNode& n) { n.Get<Image>()->raycastTarget = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneNode& cover = MakeImage("Cover", *hud, {0, 0, 400, 400});
    // Proves that the cover does catch the point first, otherwise the check after hiding it would
    // pass for nothing.
    EXPECT_EQ(HitAt({150, 150}), "Cover");
    c.hide(cover);
    EXPECT_EQ(HitAt({150, 150}), "Front");
    engine.Destroy(cover);
    // Destruction takes effect at the end of a frame, so a frame has to run before the next round
    // adds another node named Cover.
    Frame();
  }
}

// A HUD part destroyed after the last layout (a script removed it at the end of a frame) is not
// hit before the next layout: the point reaches what lies under it, never the freed part.
TEST_F(HitOrder, GraphicDestroyedSinceTheLastLayoutIsNotHit) {
  ui->UpdateLayout();
  ASSERT_EQ(ui->GraphicAt({150, 150})->Node().Name(), "Front");
  engine.Destroy(*front);  // gone at the end of the frame, after its layout
  engine.RunFrame(1.0 / 60);
  // These checks call GraphicAt directly, because HitAt would run a new layout and hide the case
  // being tested. Back ends at 200, so only the destroyed Front covered (250, 250).
  EXPECT_EQ(ui->GraphicAt({250, 250}), nullptr);
  EXPECT_EQ(ui->HandlerAt({250, 250}), nullptr);
  EXPECT_EQ(ui->GraphicAt({150, 150})->Node().Name(), "Back");
}

TEST_F(HitOrder, SwitchedOffImageIsNotDrawn) {
  front->Get<Image>()->SetEnabled(false);
  Frame();
  ASSERT_EQ(ui->DrawList().size(), 1u);
  EXPECT_EQ(ui->DrawList()[0].image, back->Get<Image>());
  // Switching the component off leaves its node active.
  EXPECT_TRUE(front->ActiveSelf());
}

TEST_F(HitOrder, HigherSortOrderCanvasIsOnTopThenLaterCreated) {
  SceneNode& overlay = MakeCanvas("Overlay", 5);
  MakeImage("OverlayImage", overlay, {0, 0, 50, 50});
  SceneNode& under = MakeCanvas("Under", -1);
  MakeImage("UnderImage", under, {0, 0, 1280, 720});
  // Sort order decides between canvases before sibling order counts: 5 lies over 0, and 0 over -1.
  // UnderImage fills the screen yet is reached only where nothing else lies.
  EXPECT_EQ(HitAt({25, 25}), "OverlayImage");
  EXPECT_EQ(HitAt({150, 150}), "Front");
  EXPECT_EQ(HitAt({1000, 600}), "UnderImage");
  SceneNode& later = MakeCanvas("Later", 0);  // same order as Hud, created after it
  MakeImage("LaterImage", later, {140, 140, 20, 20});
  EXPECT_EQ(HitAt({150, 150}), "LaterImage");
}

class ButtonRouting : public HudTest {
 protected:
  void SetUp() override {
    SceneNode& hud = MakeCanvas("Hud");
    SceneNode& node = MakeImage("Pausa", hud, {100, 100, 100, 50});
    button = node.Add<Button>();
    // The authored call and the click listener hang on the same event, so one click must reach
    // both.
    button->onClick.Calls().push_back(CallTo("Pulsar"));
    button->onPointerDown.AddListener([this] { events.push_back("down"); });
    button->onPointerUp.AddListener([this] { events.push_back("up"); });
    button->onClick.AddListener([this] { events.push_back("click"); });
  }
  Button* button = nullptr;
  std::vector<std::string> events;
};

TEST_F(ButtonRouting, TapCallsAuthoredMethodAndListeners) {
  Tap({150, 120});
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Pulsar"});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonRouting, LiftingElsewhereIsNoClick) {
  Down({150, 120});
  EXPECT_TRUE(button->IsPressed());
  Move({600, 600});
  Up({600, 600});
  // The button that took the press still gets its up event when the finger lifts far away, but a
  // click needs the lift to be over the button.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(ButtonRouting, HidingAPressedButtonReleasesItWithoutAClick) {
  Down({150, 120});
  button->Node().SetActive(false);
  EXPECT_FALSE(button->IsPressed());
  button->Node().SetActive(true);
  Up({150, 120});
  // Hiding drops the press without an up event, and showing the button again before the lift does
  // not bring it back.
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(ButtonRouting, NotInteractableCallsNothingAndBlocksBehind) {
  SceneNode& hud = *engine.FindNode("Hud");
  // The cover is a later sibling over the whole screen, so it takes the tap even though it is not
  // interactable.
  auto* cover = MakeImage("Cover", hud, {0, 0, 1280, 720}).Add<Button>();
  cover->interactable = false;
  int behind = 0;
  button->onClick.AddListener([&behind] { ++behind; });
  Tap({150, 120});
  EXPECT_EQ(behind, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonRouting, WorksWhileTheGameIsPaused) {
  engine.Time().SetTimeScale(0.0f);
  Tap({150, 120});
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Pulsar"});
}

TEST_F(ButtonRouting, EachPointerIsRoutedOnItsOwn) {
  // The events go in directly because the helpers run a frame after each one; here both pointers
  // must be told apart within a single frame.
  ui->OnPointer({1, {150, 120}, PointerPhase::Down});
  ui->OnPointer({2, {900, 600}, PointerPhase::Down});
  ui->OnPointer({2, {900, 600}, PointerPhase::Up});
  Frame();
  // Pointer 2 went down and up on empty screen, which must not release the button held by pointer
  // 1.
  EXPECT_TRUE(button->IsPressed());
  Up({150, 120}, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonRouting, PressByPathClicksWithoutAPointer) {
  EXPECT_TRUE(ui->PressByPath("/Hud/Pausa"));
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Pulsar"});
  log::LogCapture capture;
  EXPECT_FALSE(ui->PressByPath("/Hud/Nothing"));
  button->interactable = false;
  EXPECT_FALSE(ui->PressByPath("/Hud/Pausa"));
  // Each refused press, the unknown path and the button that is not interactable, adds one match.
  EXPECT_EQ(capture.Count("warning"), 2u);
  EXPECT_EQ(recorder->calls.size(), 1u);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(HudTest, SceneAuthoredButtonCallsItsScript) {
  auto file = std::filesystem::temp_directory_path() / "ui_tests_hud.scene.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // scene is loaded.
  std::ofstream(file) << R"({"nodes": [
    {"name": "Manager", "components": [{"type": "UiRecorder"}]},
    {"name": "Hud", "components": [{"type": "Canvas", "ScaleMode": "ScaleWithScreenSize",
                                    "ReferenceResolution": [640, 360]}],
     "children": [
       {"name": "Saltar", "components": [
         {"type": "RectLayout", "AnchorMin": [1, 0], "AnchorMax": [1, 0], "Pivot": [1, 0],
          "AnchoredPosition": [-10, 10], "SizeDelta": [50, 50]},
         {"type": "Image", "Color": "#FFFFFF80", "Sprite": "textures/boton"},
         {"type": "Button", "OnClick": [{"target": "/Manager", "method": "Pulsar"}]}]}]}]})";
  ASSERT_TRUE(engine.LoadSceneFileNow(file, "Hud"));
  std::filesystem::remove(file);
  Tap({1280 - 30, 40});  // 2 pixels per unit: the button spans x 1160..1260, y 20..120
  // The authored target is the scene's own Manager node, so its recorder is the one to check, not
  // the fixture's.
  auto* sceneRecorder = engine.FindNode("Manager")->Get<UiRecorder>();
  EXPECT_EQ(sceneRecorder->calls, std::vector<std::string>{"Pulsar"});
  // The last two digits of the colour are the alpha: hexadecimal 80 is 128 of 255.
  EXPECT_FLOAT_EQ(ui->DrawList()[0].image->Alpha(), 128.0f / 255.0f);
}

}  // namespace
}  // namespace engine::testing
