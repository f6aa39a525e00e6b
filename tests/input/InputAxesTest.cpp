/*
 * Checks named axes and buttons by feeding events to an InputState and reading it back in the same
 * frame. Tests that go through GameInput take their numbers from content/input/axes.json, so a
 * change there can fail them; the ramp and error tests bring their own JSON. Each frame runs
 * BeginFrame, then the events, then the reads, with no separate update step, and motion and button
 * edges last only until the next BeginFrame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputError.h"
#include "engine/input/InputState.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

InputState GameInput() {
  // The path is relative, so these tests must run from the folder that holds content.
  return InputState(InputAxesConfig::FromFile("content/input/axes.json"));
}

// All five axes are checked in each case, so a source that also moves an axis it should leave
// alone fails too.
struct AxisCase {
  const char* name;
  std::function<void(InputState&)> events;
  float horizontal, vertical, mouseX, mouseY, wheel;
};

class GameAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(GameAxes, ReadTheirSources) {
  InputState input = GameInput();
  input.BeginFrame(kFrame);
  GetParam().events(input);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), GetParam().vertical);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), GetParam().mouseX);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), GetParam().mouseY);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), GetParam().wheel);
}

// Opposite keys cancel, even from different pairs such as W and the down arrow. Pointer motion and
// wheel count a tenth: 25 reads 2.5 and -2 reads -0.2. The stick's 0.595 reads 0.5, which fits a
// dead zone of 0.19 rescaled to the full range: (0.595 - 0.19) / (1 - 0.19) = 0.5. A key and a
// stick are not added: -1 against 0.5 reads -1, the larger in size.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAxes,
    testing::Values(
        AxisCase{"Nothing", [](InputState&) {}, 0, 0, 0, 0, 0},
        AxisCase{"D", [](InputState& in) { in.OnKeyDown(Key::D); }, 1, 0, 0, 0, 0},
        AxisCase{"LeftArrow", [](InputState& in) { in.OnKeyDown(Key::LeftArrow); }, -1, 0, 0, 0, 0},
        AxisCase{"AAndDCancel",
                 [](InputState& in) {
                   in.OnKeyDown(Key::A);
                   in.OnKeyDown(Key::D);
                 },
                 0, 0, 0, 0, 0},
        AxisCase{"WAndDownArrow",
                 [](InputState& in) {
                   in.OnKeyDown(Key::W);
                   in.OnKeyDown(Key::DownArrow);
                 },
                 0, 0, 0, 0, 0},
        AxisCase{"UpArrow", [](InputState& in) { in.OnKeyDown(Key::UpArrow); }, 0, 1, 0, 0, 0},
        AxisCase{"PointerMotion",
                 [](InputState& in) {
                   in.OnMouseMoved({0, 0}, {25, -10});
                 },
                 0, 0, 2.5f, -1, 0},
        AxisCase{"Wheel", [](InputState& in) { in.OnMouseWheel(-2); }, 0, 0, 0, 0, -0.2f},
        AxisCase{"StickInsideDeadZone",
                 [](InputState& in) { in.OnGamepadAxis(GamepadAxis::LeftStickX, 0.15f); }, 0, 0, 0,
                 0, 0},
        AxisCase{"StickHalfway",
                 [](InputState& in) {
                   in.OnGamepadAxis(GamepadAxis::LeftStickX, 0.595f);
                   in.OnGamepadAxis(GamepadAxis::LeftStickY, -1.0f);
                 },
                 0.5f, -1, 0, 0, 0},
        AxisCase{"KeyBeatsWeakerStick",
                 [](InputState& in) {
                   in.OnKeyDown(Key::A);
                   in.OnGamepadAxis(GamepadAxis::LeftStickX, 0.595f);
                 },
                 -1, 0, 0, 0, 0},
        AxisCase{"RightStickLooks",
                 [](InputState& in) {
                   in.OnGamepadAxis(GamepadAxis::RightStickX, 1.0f);
                   in.OnGamepadAxis(GamepadAxis::RightStickY, -1.0f);
                 },
                 0, 0, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameAxes, PointerMotionIsPerFrame) {
  InputState input = GameInput();
  input.BeginFrame(kFrame);
  input.OnMouseMoved({10, 0}, {10, 0});
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 1.0f);
  // BeginFrame alone must clear the motion; the pointer still being at x 10 does not count as
  // movement.
  input.BeginFrame(kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
}

TEST(GameButtons, JumpAndFireFromKeysMouseAndPad) {
  InputState input = GameInput();
  struct Step {
    std::function<void(InputState&)> events;
    const char* button;
    std::array<bool, 3> downHeldUp;
  };
  // The steps share one InputState, each as a frame of its own, so their order matters and what is
  // pressed stays pressed until released. Trigger 0.9 presses Fire1 once and 0.8 only holds it; a
  // touch presses Fire1 as the left mouse button does. In the last step the right mouse button
  // still holds Fire2, so the left trigger makes no second press.
  const Step steps[] = {
      {[](InputState& in) { in.OnKeyDown(Key::Space); }, "Jump", {true, true, false}},
      {[](InputState&) {}, "Jump", {false, true, false}},
      {[](InputState& in) { in.OnKeyUp(Key::Space); }, "Jump", {false, false, true}},
      {[](InputState& in) { in.OnGamepadButtonDown(GamepadButton::South); },
       "Jump",
       {true, true, false}},
      {[](InputState& in) { in.OnGamepadButtonUp(GamepadButton::South); },
       "Jump",
       {false, false, true}},
      {[](InputState& in) { in.OnMouseButtonDown(MouseButton::Left); },
       "Fire1",
       {true, true, false}},
      {[](InputState& in) { in.OnMouseButtonUp(MouseButton::Left); },
       "Fire1",
       {false, false, true}},
      {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.9f); },
       "Fire1",
       {true, true, false}},
      {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.8f); },
       "Fire1",
       {false, true, false}},
      {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.0f); },
       "Fire1",
       {false, false, true}},
      {[](InputState& in) {
         in.OnTouchBegan(1, {5, 5});
       },
       "Fire1",
       {true, true, false}},
      {[](InputState& in) { in.OnMouseButtonDown(MouseButton::Right); },
       "Fire2",
       {true, true, false}},
      {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::LeftTrigger, 1.0f); },
       "Fire2",
       {false, true, false}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    input.BeginFrame(kFrame);
    steps[i].events(input);
    const char* b = steps[i].button;
    const std::array<bool, 3> seen = {input.GetButtonDown(b), input.GetButton(b),
                                      input.GetButtonUp(b)};
    EXPECT_EQ(seen, steps[i].downHeldUp) << "step " << i << " " << b;
  }
}

TEST(AxisRamp, MovesAtSensitivityAndReturnsAtGravity) {
  InputState input(InputAxesConfig::FromJson(
      R"({"axes": [{"name": "Steer", "negativeKeys": ["A"], "positiveKeys": ["D"],
                    "sensitivity": 3, "gravity": 5, "snap": true}]})",
      "ramp.json"));
  struct Frame {
    std::function<void(InputState&)> events;
    float value;
    float raw;
  };
  // With frames of 0.1 s, sensitivity 3 moves the value 0.3 a frame towards the key and gravity 5
  // moves it 0.5 a frame back to 0. The fourth frame would reach 1.2 and stops at 1; after A is
  // released, -0.3 + 0.5 stops at 0 and does not pass it. Without snap, pressing A at 0.5 would
  // give 0.2. The raw value follows the keys at once.
  const Frame frames[] = {
      {[](InputState& in) { in.OnKeyDown(Key::D); }, 0.3f, 1},
      {[](InputState&) {}, 0.6f, 1},
      {[](InputState&) {}, 0.9f, 1},
      {[](InputState&) {}, 1.0f, 1},
      {[](InputState& in) { in.OnKeyUp(Key::D); }, 0.5f, 0},
      {[](InputState& in) { in.OnKeyDown(Key::A); }, -0.3f, -1},  // snap: reversal starts at 0
      {[](InputState& in) { in.OnKeyUp(Key::A); }, 0.0f, 0},
  };
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    input.BeginFrame(0.1f);
    frames[f].events(input);
    // The ramp adds up rounded steps, so it is compared with a tolerance.
    EXPECT_NEAR(input.GetAxis("Steer"), frames[f].value, 1e-5f) << "frame " << f;
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Steer"), frames[f].raw) << "frame " << f;
  }
}

TEST(GameAxes, UnknownNameWarnsOnceAndReadsZero) {
  InputState input = GameInput();
  // Created after the axes are loaded, so only the lookups below are counted.
  LogCapture log;
  EXPECT_EQ(input.GetAxis("Horizonta"), 0.0f);
  EXPECT_EQ(input.GetAxisRaw("Horizonta"), 0.0f);
  EXPECT_FALSE(input.GetButton("Horizonta"));
  EXPECT_FALSE(input.GetButtonDown("Fire3"));
  // One warning covers the name whether it is asked for as axis, raw axis or button. The closing
  // quote keeps the real name Horizontal from matching.
  EXPECT_EQ(log.Count("\"Horizonta\""), 1u);
  EXPECT_EQ(log.Count("\"Fire3\""), 1u);
}

TEST(InputAxesConfig, ErrorsNameFileAxisAndField) {
  // An axis is given by its place, counted from 0, when it has no name. An entry with just a name
  // is enough to reach the duplicate check, so the two H entries fail for the repeat alone.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"axes\": [", "axes.json: not valid JSON"},
      {"{}", "axes.json: needs an \"axes\" list"},
      {R"({"axes": [{"positiveKeys": ["D"]}]})", "axes.json: axis #0 has no \"name\""},
      {R"({"axes": [{"name": "H", "positiveKeys": ["Dee"]}]})",
       "axes.json: axis \"H\" lists unknown positiveKeys entry \"Dee\""},
      {R"({"axes": [{"name": "H", "gamepadAxis": "Stick"}]})",
       "axes.json: axis \"H\" has unknown gamepadAxis \"Stick\""},
      {R"({"axes": [{"name": "H", "pointer": "MotionZ"}]})",
       "axes.json: axis \"H\" has unknown pointer \"MotionZ\" (MotionX, MotionY or Wheel)"},
      {R"({"axes": [{"name": "H", "deadZone": 1.5}]})",
       "axes.json: axis \"H\" has a deadZone outside 0..1"},
      {R"({"axes": [{"name": "H", "sensitivity": "fast"}]})",
       "axes.json: axis \"H\" has a \"sensitivity\" that is not a number"},
      {R"({"axes": [{"name": "H"}, {"name": "H"}]})", "axes.json: axis \"H\" is defined twice"},
      {R"({"axes": [{"name": "H", "gravity": 1e999}]})",
       "axes.json: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
  };
  for (const auto& [text, message] : cases) {
    try {
      InputAxesConfig::FromJson(text, "axes.json");
      ADD_FAILURE() << "no error for " << text;
    } catch (const InputError& e) {
      // The comparison ends with message, so the JSON library's own details may follow it.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(message).size()), message) << text;
    }
  }
}

}  // namespace
}  // namespace engine
