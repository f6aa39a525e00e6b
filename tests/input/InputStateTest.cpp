/*
 * Sends raw events to an InputState that has no axis configuration and checks what it keeps for
 * keys, mouse, touches, gamepad and cursor. Events sent after BeginFrame show at once in that
 * frame's queries. The next BeginFrame drops the down and up edges, the motion and the wheel,
 * while held buttons, the pointer position and the cursor settings carry over. Losing focus or the
 * gamepad must act as a release, so that nothing stays stuck down.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct KeyFrames {
  const char* name;
  // Events of each frame: +1 key down, -1 key up, 0 nothing; then the expected down/held/up.
  std::vector<std::vector<int>> events;
  // Needs an entry for each frame in events, since the test indexes it with the same counter and
  // no bounds check.
  std::vector<std::array<bool, 3>> expected;
};

class KeyAcrossFrames : public testing::TestWithParam<KeyFrames> {};

TEST_P(KeyAcrossFrames, DownHeldUp) {
  InputState input;
  const KeyFrames& c = GetParam();
  for (std::size_t frame = 0; frame < c.events.size(); ++frame) {
    input.BeginFrame(kFrame);
    for (const int event : c.events[frame]) {
      if (event > 0) input.OnKeyDown(Key::E);
      if (event < 0) input.OnKeyUp(Key::E);
    }
    const std::array<bool, 3> seen = {input.GetKeyDown(Key::E), input.GetKey(Key::E),
                                      input.GetKeyUp(Key::E)};
    EXPECT_EQ(seen, c.expected[frame]) << "frame " << frame;
    EXPECT_FALSE(input.GetKey(Key::Q));
  }
}

// A tap inside one frame sets both edges although the key is no longer held, so a quick press
// isn't missed. In RepeatIgnored the second down gives no new edge, and in the third frame just
// the up counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyAcrossFrames,
    testing::Values(
        KeyFrames{"PressHoldRelease",
                  {{1}, {}, {}, {-1}, {}},
                  {{true, true, false},
                   {false, true, false},
                   {false, true, false},
                   {false, false, true},
                   {false, false, false}}},
        KeyFrames{"TapWithinOneFrame", {{1, -1}, {}}, {{true, false, true}, {false, false, false}}},
        KeyFrames{"RepeatIgnored",
                  {{1}, {1}, {1, -1}},
                  {{true, true, false}, {false, true, false}, {false, false, true}}},
        KeyFrames{"UpWithoutDownIgnored", {{-1}}, {{false, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Motion is the sum of the reported deltas, (3, -2) + (4, 0) = (7, -2). It isn't worked out from
// the positions, which differ by (4, 0); the position is simply the last one sent.
TEST(InputState, MouseButtonsPositionAndMotion) {
  InputState input;
  input.BeginFrame(kFrame);
  input.OnMouseButtonDown(MouseButton::Right);
  input.OnMouseMoved({100, 50}, {3, -2});
  input.OnMouseMoved({104, 50}, {4, 0});
  input.OnMouseWheel(1);
  EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
  EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
  EXPECT_EQ(input.MousePosition(), glm::vec2(104, 50));
  EXPECT_EQ(input.MouseMotion(), glm::vec2(7, -2));
  EXPECT_EQ(input.MouseWheel(), 1.0f);
  input.BeginFrame(kFrame);
  EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Right));
  EXPECT_TRUE(input.GetMouseButton(MouseButton::Right));
  EXPECT_EQ(input.MousePosition(), glm::vec2(104, 50));
  EXPECT_EQ(input.MouseMotion(), glm::vec2(0, 0));
  EXPECT_EQ(input.MouseWheel(), 0.0f);
}

// Finger 7 arrives first and so owns the left button and the pointer position. Lifting it raises
// the button's up edge in the same frame.
TEST(InputState, ATapIsAPrimaryButtonClick) {
  InputState input;
  input.BeginFrame(kFrame);
  input.OnTouchBegan(7, {300, 400});
  EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(input.MousePosition(), glm::vec2(300, 400));
  input.OnTouchBegan(8, {10, 10});  // a second finger is not the pointer
  EXPECT_EQ(input.MousePosition(), glm::vec2(300, 400));
  input.BeginFrame(kFrame);
  input.OnTouchMoved(7, {310, 400});
  EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
  EXPECT_EQ(input.MousePosition(), glm::vec2(310, 400));
  EXPECT_EQ(input.MouseMotion(), glm::vec2(0, 0));  // touches do not feed pointer motion
  input.OnTouchEnded(7, {310, 400});
  EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
}

// The button gets both edges at once, but a touch has a single phase per frame. Ended is therefore
// held back: Began in the first frame, Ended in the second, an empty list in the third. Code that
// reads phases still sees the whole tap.
TEST(InputState, QuickTapWithinOneFrameStillClicks) {
  InputState input;
  input.BeginFrame(kFrame);
  input.OnTouchBegan(1, {5, 5});
  input.OnTouchEnded(1, {5, 5});
  EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  input.BeginFrame(kFrame);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  input.BeginFrame(kFrame);
  EXPECT_TRUE(input.Touches().empty());
}

// Touches stay in order of arrival, not of id, and one that ended or was canceled is listed for
// that frame and gone in the next. The two moves of touch 2 make one delta: from (900, 100) to
// (930, 120) is (30, 20). When id 5 comes back it is a new touch, placed last.
TEST(InputState, TouchesKeepTheirOrderAndPhases) {
  InputState input;
  using P = TouchPhase;
  struct Frame {
    std::function<void(InputState&)> events;
    std::vector<std::tuple<int, P, glm::vec2>> touches;  // id, phase, delta
  };
  const Frame frames[] = {
      {[](InputState& in) {
         in.OnTouchBegan(5, {100, 100});
         in.OnTouchBegan(2, {900, 100});
       },
       {{5, P::Began, {0, 0}}, {2, P::Began, {0, 0}}}},
      {[](InputState& in) {
         in.OnTouchMoved(2, {920, 110});
         in.OnTouchMoved(2, {930, 120});
       },
       {{5, P::Stationary, {0, 0}}, {2, P::Moved, {30, 20}}}},
      {[](InputState& in) {
         in.OnTouchEnded(5, {100, 100});
         in.OnTouchBegan(9, {500, 500});
       },
       {{5, P::Ended, {0, 0}}, {2, P::Stationary, {0, 0}}, {9, P::Began, {0, 0}}}},
      {[](InputState& in) { in.OnTouchCanceled(2); },
       {{2, P::Canceled, {0, 0}}, {9, P::Stationary, {0, 0}}}},
      {[](InputState& in) {
         in.OnTouchBegan(5, {1, 1});
       },  // an id may come back
       {{9, P::Stationary, {0, 0}}, {5, P::Began, {0, 0}}}},
  };
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    input.BeginFrame(kFrame);
    frames[f].events(input);
    const auto& touches = input.Touches();
    // Stops the test on a wrong count, because the loop below uses the actual size to index the
    // expected list.
    ASSERT_EQ(touches.size(), frames[f].touches.size()) << "frame " << f;
    for (std::size_t i = 0; i < touches.size(); ++i) {
      const auto& [id, phase, delta] = frames[f].touches[i];
      EXPECT_EQ(touches[i].id, id) << "frame " << f << " touch " << i;
      EXPECT_EQ(touches[i].phase, phase) << "frame " << f << " touch " << i;
      EXPECT_EQ(touches[i].deltaPosition, delta) << "frame " << f << " touch " << i;
    }
  }
}

TEST(InputState, FocusLostReleasesEverything) {
  InputState input;
  input.BeginFrame(kFrame);
  input.OnKeyDown(Key::W);
  input.OnMouseButtonDown(MouseButton::Right);
  input.OnGamepadButtonDown(GamepadButton::South);
  input.OnGamepadAxis(GamepadAxis::LeftStickX, 0.8f);
  input.OnTouchBegan(3, {1, 1});
  // A new frame turns the presses into plain holds, so the up edges checked below come from
  // OnFocusLost.
  input.BeginFrame(kFrame);
  input.OnFocusLost();
  EXPECT_FALSE(input.GetKey(Key::W));
  EXPECT_TRUE(input.GetKeyUp(Key::W));
  EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
  EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));  // the primary touch
  EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::South));
  EXPECT_EQ(input.GamepadAxisValue(GamepadAxis::LeftStickX), 0.0f);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
}

// The pad's button gets an up edge and its trigger returns to 0, while the key held on the
// keyboard stays down.
TEST(InputState, PadDisconnectReleasesOnlyThePad) {
  InputState input;
  input.BeginFrame(kFrame);
  input.OnKeyDown(Key::W);
  input.OnGamepadButtonDown(GamepadButton::East);
  input.OnGamepadAxis(GamepadAxis::RightTrigger, 1.0f);
  input.BeginFrame(kFrame);
  input.OnGamepadDisconnected();
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::East));
  EXPECT_EQ(input.GamepadAxisValue(GamepadAxis::RightTrigger), 0.0f);
}

TEST(InputState, CursorStateIsKept) {
  InputState input;
  EXPECT_TRUE(input.CursorVisible());
  EXPECT_EQ(input.CursorLock(), CursorLockMode::None);
  input.SetCursorVisible(false);
  input.SetCursorLock(CursorLockMode::Locked);
  input.BeginFrame(kFrame);
  EXPECT_FALSE(input.CursorVisible());
  EXPECT_EQ(input.CursorLock(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace engine
