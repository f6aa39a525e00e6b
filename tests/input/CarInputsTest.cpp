/*
 * Runs the game's real car input file through the action set and checks what the player's keys,
 * mouse and touch produce. Each test loads the set anew and enables it, then steps frames that
 * feed events to one input state and update the set from it. That state outlives the frame, so a
 * key stays held until a test releases it. The remaining checks cover the map's layout, disabling
 * and lookup errors.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionSet.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CarInputs : public testing::Test {
 protected:
  void SetUp() override { set_.Enable(); }

  // One frame: BeginFrame, events, then the set's update.
  template <typename Events>
  void Frame(Events events) {
    input_.BeginFrame(kFrame);
    events(input_);
    set_.Update(input_);
  }
  float Read(const char* action) { return set_.Action(action).ReadValue<float>(); }

  // The path is relative, so the tests must run from the folder that holds content.
  InputActionSet set_ = InputActionSet::FromFile("content/input/carInputs.json");
  InputState input_;
};

TEST_F(CarInputs, HasTheMapAndFourActions) {
  EXPECT_EQ(set_.Name(), "carInputs");
  EXPECT_TRUE(set_.ControlSchemes().empty());
  ASSERT_EQ(set_.Maps().size(), 1u);
  const InputActionMap& map = set_.Map("carAction");
  ASSERT_EQ(map.Actions().size(), 4u);
  // Listed in the order of the file, because the loop compares by index; the size assertion above
  // keeps those indexes in range.
  const std::pair<const char*, InputActionType> actions[] = {
      {"moveH", InputActionType::PassThrough},
      {"moveV", InputActionType::Button},
      {"brake", InputActionType::Button},
      {"up_down", InputActionType::Button}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(map.Actions()[i]->Name(), actions[i].first);
    EXPECT_EQ(map.Actions()[i]->Type(), actions[i].second);
    EXPECT_FALSE(map.Actions()[i]->Id().empty());
    EXPECT_TRUE(set_.Contains(*map.Actions()[i]));
  }
  EXPECT_EQ(map.Action("moveV").ExpectedControlType(), "Button");
}

TEST_F(CarInputs, ReadsKeysAndMouse) {
  struct Case {
    std::function<void(InputState&)> events;
    float moveH, moveV, brake, upDown;
  };
  // The cases build on each other because held inputs carry over. D gives 1, adding A brings the
  // axis to rest at 0, and releasing D leaves A alone at -1. Reordering or removing a case changes
  // what the later ones read.
  const Case cases[] = {
      {[](InputState&) {}, 0, 0, 0, 0},
      {[](InputState& in) { in.OnKeyDown(Key::D); }, 1, 0, 0, 0},
      {[](InputState& in) { in.OnKeyDown(Key::A); }, 0, 0, 0, 0},  // both sides: rest
      {[](InputState& in) { in.OnKeyUp(Key::D); }, -1, 0, 0, 0},
      {[](InputState& in) {
         in.OnKeyUp(Key::A);
         in.OnKeyDown(Key::W);
       },
       0, 1, 0, 0},
      {[](InputState& in) {
         in.OnKeyUp(Key::W);
         in.OnKeyDown(Key::S);
         in.OnKeyDown(Key::Space);
       },
       0, -1, 1, 0},
      {[](InputState& in) {
         in.OnKeyUp(Key::S);
         in.OnKeyUp(Key::Space);
         in.OnMouseButtonDown(MouseButton::Left);
       },
       0, 0, 0, 1},
      {[](InputState& in) {
         in.OnMouseButtonUp(MouseButton::Left);
         in.OnMouseButtonDown(MouseButton::Right);
       },
       0, 0, 0, -1},
      {[](InputState& in) {
         // The right button is still held from the case before, so the touch adds the positive
         // side and the two cancel to 0. Both stay held in the last case, where the stick leaves
         // moveH at 0.
         in.OnTouchBegan(1, {10, 10});
       },
       0, 0, 0, 0},  // tap + right: both
      {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::LeftStickX, 1); }, 0, 0, 0, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Frame(cases[i].events);
    EXPECT_FLOAT_EQ(Read("moveH"), cases[i].moveH) << "case " << i;
    EXPECT_FLOAT_EQ(Read("moveV"), cases[i].moveV) << "case " << i;
    EXPECT_FLOAT_EQ(Read("brake"), cases[i].brake) << "case " << i;
    EXPECT_FLOAT_EQ(Read("up_down"), cases[i].upDown) << "case " << i;
  }
}

// moveH is a PassThrough action, which would by itself report Performed for every change. Its
// press interaction gives one Started and Performed on the press, nothing while A is held, and
// Canceled on release.
TEST_F(CarInputs, MoveHFollowsItsPressInteraction) {
  std::vector<InputActionPhase> phases;
  InputAction& moveH = set_.Action("carAction/moveH");
  for (const auto phase :
       {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled}) {
    moveH.AddListener(phase, [&](const InputActionContext& c) { phases.push_back(c.phase); });
  }
  Frame([](InputState& in) { in.OnKeyDown(Key::A); });
  Frame([](InputState&) {});
  Frame([](InputState& in) { in.OnKeyUp(Key::A); });
  EXPECT_EQ(phases,
            (std::vector<InputActionPhase>{InputActionPhase::Started, InputActionPhase::Performed,
                                           InputActionPhase::Canceled}));
}

// Disabling the only map makes the whole set count as disabled. The button press still reaches the
// input state meanwhile, so after Enable a frame without events reads 1.
TEST_F(CarInputs, DisabledSetReadsNothing) {
  set_.Map("carAction").Disable();
  EXPECT_FALSE(set_.IsEnabled());
  Frame([](InputState& in) { in.OnMouseButtonDown(MouseButton::Left); });
  EXPECT_EQ(Read("up_down"), 0.0f);
  set_.Enable();
  Frame([](InputState&) {});
  EXPECT_EQ(Read("up_down"), 1.0f);
}

TEST_F(CarInputs, MissingMapOrActionIsAClearError) {
  // Returns a fixed text when nothing is thrown, so a lookup that wrongly succeeds shows up as a
  // readable mismatch.
  const auto message = [](auto lookup) {
    try {
      lookup();
    } catch (const InputError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { set_.Map("carActions"); }),
            "content/input/carInputs.json: no action map \"carActions\"");
  EXPECT_EQ(message([&] { set_.Map("carAction").Action("jump"); }),
            "content/input/carInputs.json: action map \"carAction\" has no action \"jump\"");
  // The Find functions return null for the same names for which Map and Action throw.
  EXPECT_EQ(set_.FindMap("carActions"), nullptr);
  EXPECT_EQ(set_.FindAction("carAction/jump"), nullptr);
}

}  // namespace
}  // namespace engine
