/*
 * Checks the slider, dropdown, toggle and on-screen joystick by feeding pointers at known pixels
 * and reading the value, the events and the parts each widget moves. Each fixture builds its
 * widget on a fresh canvas; the slider and dropdown ones also wire the value event both to the
 * recorder script and to a listener that collects values. That makes it possible to check that a
 * change is reported once, and that silent setters and unchanged values report nothing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/HudFixture.h"

namespace engine::testing {
namespace {

class SliderTest : public HudTest {
 protected:
  void SetUp() override {
    SceneNode& hud = MakeCanvas("Hud");
    SceneNode& node = MakeImage("Volumen", hud, {100, 100, 200, 20});
    // The fill has no size of its own, so the anchors that the slider sets decide how much of the
    // bar it covers.
    SceneNode& fillNode = MakeRect("Fill", node, {0, 0, 0, 0});
    slider = node.Add<Slider>();
    slider->fill = fillNode.Get<RectLayout>();
    slider->onValueChanged.Calls().push_back(CallTo("Valor"));
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, DraggingSetsValueAlongItsLength) {
  // The bar spans x 100 to 300, so the value is (150 - 100) / 200 = 0.25.
  Down({150, 110});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  // The drag goes on outside the slider's rectangle, because the slider keeps the pointer that
  // pressed it. The raw position would be 900 / 200 = 4.5.
  Move({1000, 110});  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Move({1100, 110});  // no change, no event
  Up({1100, 110});
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
  // Both sides format through std::to_string, so the texts match digit for digit.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Valor:" + std::to_string(0.25f),
                                                       "Valor:" + std::to_string(1.0f)}));
  EXPECT_FLOAT_EQ(slider->fill->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, RightToLeftGrowsTowardsTheLeftEdge) {
  slider->direction = SliderDirection::RightToLeft;
  Down({250, 110});  // three quarters of the way from the left: a quarter of the range
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(slider->fill->anchorMin.x, 0.75f);  // the fill runs from the right edge
  EXPECT_FLOAT_EQ(slider->fill->anchorMax.x, 1.0f);
  Move({100, 110});  // the left edge is the maximum
  Up({100, 110});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  // The position is measured from the left whatever the direction, so the maximum of a
  // right-to-left slider is at 0.
  EXPECT_FLOAT_EQ(slider->PositionFromLeft(), 0.0f);
}

TEST_F(SliderTest, WholeNumbersRoundAndRangeClamps) {
  slider->SetRange(0.0f, 10.0f, true);
  // The position is 63 / 200 = 0.315 of the bar, or 3.15 on a range of 10, which rounds to 3.
  Down({163, 110});  // 3.15 of 10
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
  slider->SetValue(42.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  // A value set from code is clamped first and then reported, so listeners see 10 and not 42.
  EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
}

TEST_F(SliderTest, SetValueWithoutNotifyIsSilent) {
  slider->SetValueWithoutNotify(0.7f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
  // Silent means no events; the fill still follows the value.
  EXPECT_FLOAT_EQ(slider->fill->anchorMax.x, 0.7f);
  slider->SetValue(0.7f);  // same value: still silent
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(recorder->calls.empty());
}

class DropdownTest : public HudTest {
 protected:
  void SetUp() override {
    SceneNode& hud = MakeCanvas("Hud");
    SceneNode& node = MakeImage("Idioma", hud, {100, 500, 200, 40});
    caption = MakeRect("Caption", node, {0, 0, 200, 40}).Add<TextLabel>();
    dropdown = node.Add<Dropdown>();
    dropdown->options = {"English", "Español", "Français"};
    dropdown->caption = caption;
    dropdown->onValueChanged.Calls().push_back(CallTo("Indice"));
    dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
  }
  Dropdown* dropdown = nullptr;
  TextLabel* caption = nullptr;
  std::vector<int> values;
};

TEST_F(DropdownTest, ClickOpensListAndARowChoosesIt) {
  Tap({150, 520});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Rows hang below the box, each as tall as the box: it starts at y 500, so row 0 covers 460 to
  // 500 and row 1 covers 420 to 460. The tap at y 430 therefore lands on index 1.
  EXPECT_EQ(dropdown->OptionPixelRect(1), (Rect{100, 420, 200, 40}));
  Tap({150, 430});  // second row
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(caption->Text(), "Español");
  EXPECT_EQ(values, std::vector<int>{1});
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Indice:1"});
}

TEST_F(DropdownTest, OpenListIsDrawnOnTopAndPressOutsideClosesIt) {
  Tap({150, 520});
  Frame();
  ASSERT_GE(ui->DrawList().size(), 3u);
  // Later entries are drawn over earlier ones, so an open list has to come last, ending with its
  // last option.
  EXPECT_EQ(ui->DrawList().back().dropdown, dropdown);
  EXPECT_EQ(ui->DrawList().back().optionIndex, 2);
  Tap({1000, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 0);
  // Closing the list by a press outside keeps the choice and reports nothing.
  EXPECT_TRUE(values.empty());
}

// The seven-language list of the settings panels, wherever the dropdown sits: every row lies on
// the screen, rows do not overlap the dropdown's own caption unless the screen leaves no room,
// and a tap on a row's centre chooses that row.
class DropdownPlacementTest : public HudTest {};

TEST_F(DropdownPlacementTest, EveryOptionCanBeReachedWhereverTheDropdownSits) {
  // One position of the dropdown on a screen of a given height; overTheCaption says whether the
  // open list has to cover the dropdown itself.
  struct Case {
    const char* where;
    Rect dropdown;
    float screenHeight;
    bool overTheCaption;
  };
  // Seven rows of 40 need 280 pixels. At y 150 they do not fit below, but above they end at 190 +
  // 280 = 470. On the 320 screen there are 130 below and 150 above, so the list must overlap the
  // caption. Seven rows of 60 would need 420, more than the whole 240 screen.
  const Case cases[] = {
      {"room below", {100, 500, 200, 40}, 720, false},
      {"near the bottom: opens above", {100, 150, 200, 40}, 720, false},
      {"at the very bottom", {100, 0, 200, 40}, 720, false},
      {"middle of a short screen", {100, 130, 200, 40}, 320, true},
      {"list taller than the screen", {100, 100, 200, 60}, 240, true},
  };
  const std::vector<std::string> idiomas = {"English",   "Español", "Français", "Deutsch",
                                            "Português", "Русский", "Türkçe"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ui->SetScreenSize({1280, c.screenHeight});
    SceneNode& canvas = MakeCanvas(std::string("Hud ") + c.where);
    auto* dropdown = MakeImage("Idioma", canvas, c.dropdown).Add<Dropdown>();
    dropdown->options = idiomas;
    for (int elegido = 0; elegido < static_cast<int>(idiomas.size()); ++elegido) {
      Tap({c.dropdown.x + 10, c.dropdown.y + c.dropdown.height / 2});
      // The list and row rectangles read next belong to an open list, so the test stops if the tap
      // did not open it.
      ASSERT_TRUE(dropdown->IsExpanded());
      const Rect list = dropdown->ListPixelRect();
      EXPECT_GE(list.y, 0);
      EXPECT_LE(list.y + list.height, c.screenHeight);
      // The two vertical spans overlap only if each starts before the other ends. The comparisons
      // are strict, so a list that just touches the caption, such as one ending at 500 under a box
      // starting there, does not count.
      const bool overCaption =
          list.y < c.dropdown.y + c.dropdown.height && c.dropdown.y < list.y + list.height;
      EXPECT_EQ(overCaption, c.overTheCaption);
      const Rect row = dropdown->OptionPixelRect(elegido);
      Tap({row.x + row.width / 2, row.y + row.height / 2});
      EXPECT_FALSE(dropdown->IsExpanded());
      EXPECT_EQ(dropdown->Value(), elegido) << idiomas[elegido];
    }
    // The canvases of earlier cases stay in the engine, so each is switched off to keep its
    // dropdown from catching the taps of the next case.
    canvas.SetActive(false);
  }
}

TEST_F(DropdownTest, WithoutNotifyThenRefreshShownValue) {
  dropdown->SetValueWithoutNotify(2);
  // The silent setter leaves the caption alone until RefreshShownValue is called.
  EXPECT_EQ(caption->Text(), "");
  dropdown->RefreshShownValue();
  EXPECT_EQ(caption->Text(), "Français");
  dropdown->SetValueWithoutNotify(-1);  // none chosen
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(caption->Text(), "");
  dropdown->SetValueWithoutNotify(99);
  // An index past the end becomes the last option, 2, while -1 is kept and means no choice.
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_TRUE(values.empty());
}

TEST_F(HudTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
  SceneNode& hud = MakeCanvas("Hud");
  SceneNode& node = MakeImage("Correr", hud, {0, 0, 50, 50});
  SceneNode& mark = engine.CreateNode("Mark", &node);
  auto* toggle = node.Add<Toggle>();
  toggle->checkmark = &mark;
  std::vector<bool> states;
  toggle->onValueChanged.AddListener([&states](bool on) { states.push_back(on); });
  // Starts from a known off state without adding to the list, so the three taps give exactly on,
  // off, on.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.ActiveSelf());
  Tap({25, 25});
  Tap({25, 25});
  Tap({25, 25});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

class JoystickTest : public HudTest {
 protected:
  // A 200 x 200 stick centred at (200, 200) on a canvas of 2 pixels per unit.
  void SetUp() override {
    SceneNode& hud = MakeCanvas("Hud");
    // In pixels the stick spans 100 to 300 on both axes, so full tilt is 100 pixels from the
    // centre.
    hud.Get<Canvas>()->scaleFactor = 2.0f;
    SceneNode& node = MakeImage("Joystick", hud, {50, 50, 100, 100});
    SceneNode& knob = MakeImage("Handle", node, {0, 0, 20, 20});
    auto* knobLayout = knob.Get<RectLayout>();
    // Anchors and pivot all at the middle make anchoredPosition the handle's offset from the
    // stick's centre, so zero means at rest.
    knobLayout->anchorMin = knobLayout->anchorMax = knobLayout->pivot = {0.5f, 0.5f};
    knobLayout->anchoredPosition = {0, 0};
    joystick = node.Add<OnScreenJoystick>();
    joystick->handle = knobLayout;
  }
  OnScreenJoystick* joystick = nullptr;
};

TEST_F(JoystickTest, OffsetFromCentreClampedToCircle) {
  struct Case {
    const char* name;
    Vec2 at;
    Vec2 expected;
  };
  const float diagonal = 1.0f / std::sqrt(2.0f);
  // The corner case is offset by (100, -100) pixels, or (1, -1), whose length is the square root
  // of 2; dividing by it gives about (0.707, -0.707).
  const Case cases[] = {
      {"dead centre", {200, 200}, {0, 0}},
      {"half right", {250, 200}, {0.5f, 0}},
      {"full up", {200, 300}, {0, 1}},
      {"far left beyond the edge", {-500, 200}, {-1, 0}},
      {"corner clamped to the circle", {300, 100}, {diagonal, -diagonal}},
  };
  // One press serves all cases, so the stick must stay held even when the pointer leaves its
  // rectangle.
  Down({200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Move(c.at);
    EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-5f);
  }
  // Full tilt puts the handle at the edge (in canvas units: half of 100).
  EXPECT_NEAR(joystick->handle->anchoredPosition.x, 50.0f * diagonal, 1e-3f);
}

TEST_F(JoystickTest, ReleaseCentresAndSecondFingerDoesNotSteal) {
  Down({250, 250}, 1);
  Down({150, 150}, 2);  // second finger on the stick
  // The second finger would read -0.5 here, so 0.5 shows that the first one still steers.
  EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
  Move({100, 200}, 2);
  EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
  Up({250, 250}, 1);
  // Only the first finger's lift matters: the stick centres although the second is still down.
  EXPECT_FALSE(joystick->IsHeld());
  EXPECT_EQ(joystick->Direction(), Vec2(0.0f));
  EXPECT_EQ(joystick->handle->anchoredPosition, Vec2(0.0f));
}

TEST_F(JoystickTest, DeadZoneReadsZeroAndPauseDoesNotStopIt) {
  joystick->deadZone = 0.2f;
  engine.Time().SetTimeScale(0.0f);
  // An offset of (0.1, 0.1) has a length of about 0.14, inside the dead zone of 0.2.
  Down({210, 210});
  EXPECT_EQ(joystick->Direction(), Vec2(0.0f));
  Move({200, 290});
  // Past the dead zone the tilt is reported as it is, 90 / 100 = 0.9, not stretched to start from
  // zero at the zone's edge.
  EXPECT_NEAR(joystick->Vertical(), 0.9f, 1e-5f);
}

TEST_F(JoystickTest, HidingTheStickReleasesIt) {
  Down({250, 200});
  joystick->Node().SetActive(false);
  // No lift is ever sent, so hiding the node alone has to clear the direction; otherwise the last
  // tilt would remain.
  EXPECT_EQ(joystick->Direction(), Vec2(0.0f));
}

}  // namespace
}  // namespace engine::testing
