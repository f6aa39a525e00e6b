/*
 * Steps an InputActionSet through scripted frames and checks the phases and values of its single
 * action. OneActionSet and Bind build the JSON; ActionHarness loads and enables it, feeds events
 * to its own InputState, updates the set once a frame and records what the listeners report. Input
 * stays in the harness from frame to frame, so a key counts as held until its release event. The
 * last tests need no harness: they check which control paths parse and how load errors are worded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputActionSet.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Phase = InputActionPhase;

// A set with one map "m" holding one action "act" of the given type and bindings.
std::string OneActionSet(const std::string& type, const std::string& bindings,
                         const std::string& actionExtras = "") {
  // The closing quote of the type is added here, before actionExtras, so extras must start with a
  // comma and hold whole fields. Empty bindings give an empty list, which the unknown type case
  // uses.
  return R"({"name": "test", "maps": [{"name": "m", "actions": [{"name": "act", "type": ")" + type +
         "\"" + actionExtras + R"(}], "bindings": [)" + bindings + "]}]}";
}

std::string Bind(const std::string& path, const std::string& extras = "") {
  // Extras follow a closed field here too, so they start with a comma. One that contains a
  // parenthesis followed by a quote would end a plain raw string, so callers write it with the j
  // delimiter.
  return R"({"path": ")" + path + R"(", "action": "act")" + extras + "}";
}

// Records every phase reported for "act" and steps frames.
class ActionHarness {
 public:
  // The listeners hold this, so a harness must stay where it was built: in a copy they would still
  // write to the old object. They are added before Enable, so nothing reported from then on is
  // missed.
  explicit ActionHarness(const std::string& json) : set_(InputActionSet::FromJson(json, "t.json")) {
    for (const Phase phase : {Phase::Started, Phase::Performed, Phase::Canceled}) {
      action().AddListener(
          phase, [this](const InputActionContext& context) { reported_.push_back(context.phase); });
    }
    set_.Enable();
  }
  InputAction& action() { return set_.Action("act"); }
  template <typename Events>
  std::vector<Phase> Frame(Events events) {
    // Phases reported between frames, such as the Canceled from a Disable call, are dropped here,
    // so the result holds this frame's only.
    reported_.clear();
    // BeginFrame comes before the events because it clears the previous frame's motion, and a
    // mouse delta fed earlier would be lost. Update comes last so that it sees this frame's
    // events.
    input_.BeginFrame(kFrame);
    events(input_);
    set_.Update(input_);
    return reported_;
  }
  InputActionSet& set() { return set_; }

 private:
  InputActionSet set_;
  InputState input_;
  std::vector<Phase> reported_;
};

// Frame i is fed frames[i] and must report exactly reported[i], in order. Both lists need the same
// length, as the test indexes them by the same number. The name becomes part of the test's name,
// so it must be unique and made of letters and digits.
struct PhaseCase {
  const char* name;
  std::string json;
  std::vector<std::function<void(InputState&)>> frames;
  std::vector<std::vector<Phase>> reported;
};

auto StickX(float v) {
  return [v](InputState& in) { in.OnGamepadAxis(GamepadAxis::LeftStickX, v); };
}
auto Nothing() {
  return [](InputState&) {};
}

class ActionPhases : public testing::TestWithParam<PhaseCase> {};

TEST_P(ActionPhases, AreReportedInOrder) {
  ActionHarness harness(GetParam().json);
  for (std::size_t f = 0; f < GetParam().frames.size(); ++f) {
    EXPECT_EQ(harness.Frame(GetParam().frames[f]), GetParam().reported[f]) << "frame " << f;
  }
}

// A Value action performs on each change and cancels at zero. A Button starts at trigger 0.3,
// performs at 0.7 and is silent at 0.9. A PassThrough reports neither start nor cancel, so even
// its return to zero is Performed, while a repeated 0.5 reports nothing. In the last case 0.71 is
// under the press point of 0.8 yet does not cancel, and 0.2 does, so the release point lies
// between those two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionPhases,
    testing::Values(
        PhaseCase{"ValueStartsPerformsOnChangeCancelsAtZero",
                  OneActionSet("Value", Bind("<Gamepad>/leftStick/x")),
                  {StickX(0.5f), Nothing(), StickX(1.0f), StickX(0.0f)},
                  {{Phase::Started, Phase::Performed}, {}, {Phase::Performed}, {Phase::Canceled}}},
        PhaseCase{"ButtonPerformsAtPressPoint",
                  OneActionSet("Button", Bind("<Gamepad>/rightTrigger")),
                  {[](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.3f); },
                   [](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.7f); },
                   [](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.9f); },
                   [](InputState& in) { in.OnGamepadAxis(GamepadAxis::RightTrigger, 0.0f); }},
                  {{Phase::Started}, {Phase::Performed}, {}, {Phase::Canceled}}},
        PhaseCase{"ButtonFromAKey",
                  OneActionSet("Button", Bind("<Keyboard>/space")),
                  {[](InputState& in) { in.OnKeyDown(Key::Space); }, Nothing(),
                   [](InputState& in) { in.OnKeyUp(Key::Space); }},
                  {{Phase::Started, Phase::Performed}, {}, {Phase::Canceled}}},
        PhaseCase{"PassThroughPerformsOnEveryChange",
                  OneActionSet("PassThrough", Bind("<Gamepad>/leftStick/x")),
                  {StickX(0.5f), StickX(0.5f), StickX(-1.0f), StickX(0.0f)},
                  {{Phase::Performed}, {}, {Phase::Performed}, {Phase::Performed}}},
        PhaseCase{"ReleaseOnlyPress",
                  OneActionSet("Button",
                               Bind("<Keyboard>/e", R"j(, "interactions": "Press(behavior=1)")j")),
                  {[](InputState& in) { in.OnKeyDown(Key::E); },
                   [](InputState& in) { in.OnKeyUp(Key::E); }},
                  {{Phase::Started}, {Phase::Performed}}},
        PhaseCase{"PressPointWithHysteresis",
                  OneActionSet("Value", Bind("<Gamepad>/leftStick/x"),
                               R"j(, "interactions": "Press(pressPoint=0.8)")j"),
                  {StickX(0.7f), StickX(0.95f), StickX(0.75f), StickX(0.3f)},
                  // the stick's dead zone rescales: 0.95 -> 0.94, 0.75 -> 0.71, 0.3 -> 0.2
                  {{}, {Phase::Started, Phase::Performed}, {}, {Phase::Canceled}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 1DAxis gives 1 for its positive part and -1 for its negative one; with minValue=0 the
// negative side has no room, so A reads 0. Between bindings the larger size wins whatever its
// sign: the key scaled to 0.25 loses to the stick at -1.
TEST(InputActionValues, CompositesProcessorsAndPicking) {
  struct Case {
    const char* name;
    std::string json;
    std::function<void(InputState&)> events;
    float value;
  };
  // The object is left open so that a case can close it at once or add processors first. The parts
  // begin with a comma and must follow their composite, as a part with none before it is a load
  // error.
  const std::string axis =
      R"({"name": "ax", "path": "1DAxis", "action": "act", "isComposite": true)";
  const std::string parts =
      R"(, {"name": "negative", "path": "<Keyboard>/a", "action": "act", "isPartOfComposite": true},
         {"name": "positive", "path": "<Keyboard>/d", "action": "act", "isPartOfComposite": true})";
  const auto D = [](InputState& in) { in.OnKeyDown(Key::D); };
  const auto A = [](InputState& in) { in.OnKeyDown(Key::A); };
  // Processors run from left to right: scaling by 3 and clamping to 2 turns 1 into 3 and then 2,
  // where the reverse order would give 3. On the action, 1 becomes 5 and then 0.5, where the
  // reverse would give 2.5. Both a semicolon and a comma separate processors.
  const Case cases[] = {
      {"AxisPositive", OneActionSet("Value", axis + "}" + parts), D, 1},
      {"AxisNegative", OneActionSet("Value", axis + "}" + parts), A, -1},
      {"AxisMinZeroNegativeIsRest",
       OneActionSet(
           "Value",
           R"j({"path": "1DAxis(minValue=0)", "action": "act", "isComposite": true})j" + parts),
       A, 0},
      {"AxisScaleThenClamp",
       OneActionSet("Value",
                    axis + R"j(, "processors": "Scale(factor=3);Clamp(min=-2,max=2)"})j" + parts),
       D, 2},
      {"ClampOnTheAction",
       OneActionSet("Value", axis + "}" + parts,
                    R"j(, "processors": "Scale(factor=5),Clamp(min=-2,max=0.5)")j"),
       D, 0.5f},
      {"InvertOnAPart", OneActionSet("Value", Bind("<Keyboard>/d", R"(, "processors": "invert")")),
       D, -1},
      {"StrongestBindingWins",
       OneActionSet("Value", Bind("<Keyboard>/d", R"j(, "processors": "Scale(factor=0.25)")j") +
                                 "," + Bind("<Gamepad>/leftStick/x")),
       [](InputState& in) {
         in.OnKeyDown(Key::D);
         in.OnGamepadAxis(GamepadAxis::LeftStickX, -1);
       },
       -1},
      {"EmptyPathBindsNothing", OneActionSet("Value", Bind("")), D, 0},
      {"MouseDelta", OneActionSet("Value", Bind("<Mouse>/delta/x")),
       [](InputState& in) {
         in.OnMouseMoved({0, 0}, {12, 0});
       },
       12},
  };
  for (const Case& c : cases) {
    // A new harness for each case, so no key stays down into the next.
    ActionHarness harness(c.json);
    harness.Frame(c.events);
    EXPECT_FLOAT_EQ(harness.action().ReadValue<float>(), c.value) << c.name;
  }
}

TEST(InputActionValues, TwoDimensionalComposite) {
  const std::string parts = R"({"path": "2DVector", "action": "act", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "action": "act", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/s", "action": "act", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "act", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "action": "act", "isPartOfComposite": true})";
  ActionHarness harness(OneActionSet("Value", parts));
  harness.Frame([](InputState& in) { in.OnKeyDown(Key::W); });
  EXPECT_EQ(harness.action().ReadValue<glm::vec2>(), glm::vec2(0, 1));
  // W is still down from the frame before, so the two keys make (1, 1). It is scaled to length 1,
  // which leaves sqrt(0.5), about 0.707, in each component; otherwise a diagonal would be stronger
  // than a straight direction.
  harness.Frame([](InputState& in) { in.OnKeyDown(Key::D); });
  const glm::vec2 diagonal = harness.action().ReadValue<glm::vec2>();
  EXPECT_FLOAT_EQ(diagonal.x, std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(diagonal.y, std::sqrt(0.5f));
  // Read as a float, the vector gives its length, 1, and not a component, which would be 0.707.
  EXPECT_FLOAT_EQ(harness.action().ReadValue<float>(), 1.0f);
  EXPECT_TRUE(harness.action().ReadValue<bool>());
}

TEST(InputActionSet, DisablingCancelsAnActionInProgress) {
  ActionHarness harness(OneActionSet("Button", Bind("<Keyboard>/space")));
  harness.Frame([](InputState& in) { in.OnKeyDown(Key::Space); });
  EXPECT_EQ(harness.action().Phase(), Phase::Performed);
  // This list is needed because Disable reports outside Frame, and the harness clears its own
  // record before the next frame can return it.
  std::vector<Phase> canceled;
  harness.action().AddListener(Phase::Canceled,
                               [&](const InputActionContext& c) { canceled.push_back(c.phase); });
  // The Canceled listeners are called before Disable returns: the check below runs with no Update
  // in between.
  harness.set().Disable();
  EXPECT_EQ(canceled, std::vector<Phase>{Phase::Canceled});
  EXPECT_EQ(harness.action().Phase(), Phase::Disabled);
  EXPECT_EQ(harness.action().ReadValue<float>(), 0.0f);
  EXPECT_TRUE(harness.Frame([](InputState&) {}).empty());
  // Space has been down all along, so the empty frame above was due to the disabled set. Once
  // enabled, the next Update starts and performs the action with no new key event.
  harness.set().Enable();
  EXPECT_EQ(harness.Frame([](InputState&) {}),
            (std::vector<Phase>{Phase::Started, Phase::Performed}));  // still held
}

TEST(InputActionSet, AListenerMayDisableTheActionWhileBeingCalled) {
  ActionHarness harness(OneActionSet("Value", Bind("<Keyboard>/space")));
  // The harness added its recorder first, so Started is recorded before this listener disables the
  // set. Disable then reports Canceled from inside Update, and the Performed that a Value action
  // would report in the same frame must not follow.
  harness.action().AddListener(Phase::Started,
                               [&](const InputActionContext& c) { harness.set().Disable(); });
  EXPECT_EQ(harness.Frame([](InputState& in) { in.OnKeyDown(Key::Space); }),
            (std::vector<Phase>{Phase::Started, Phase::Canceled}));
  EXPECT_FALSE(harness.action().IsEnabled());
}

TEST(InputActionSet, RemovedListenersAreNotCalled) {
  ActionHarness harness(OneActionSet("Button", Bind("<Keyboard>/space")));
  int calls = 0;
  const auto id =
      harness.action().AddListener(Phase::Performed, [&](const InputActionContext&) { ++calls; });
  harness.action().RemoveListener(id);
  harness.Frame([](InputState& in) { in.OnKeyDown(Key::Space); });
  EXPECT_EQ(calls, 0);
}

TEST(InputActionSet, BindingMaskAndDevicesFilterControls) {
  ActionHarness harness(
      OneActionSet("Value", Bind("<Keyboard>/d", R"(, "groups": "Keyboard;Desktop")") + "," +
                                Bind("<Gamepad>/leftStick/x", R"(, "groups": "Gamepad")")));
  // The key gives 1 and the stick a smaller negative value, so the sign tells which binding was
  // used. With no filter the key would win.
  const auto both = [](InputState& in) {
    in.OnKeyDown(Key::D);
    in.OnGamepadAxis(GamepadAxis::LeftStickX, -0.5f);
  };
  harness.set().SetBindingMask("Gamepad");
  harness.Frame(both);
  EXPECT_LT(harness.action().ReadValue<float>(), 0.0f);
  harness.set().SetBindingMask(std::nullopt);
  // The mask is lifted first, so from here only the device list filters. The empty frame runs
  // Update under the new filter with both inputs still held.
  harness.set().SetDevices(std::vector<InputDevice>{InputDevice::Keyboard});
  harness.Frame([](InputState&) {});
  EXPECT_FLOAT_EQ(harness.action().ReadValue<float>(), 1.0f);
  harness.set().SetDevices(std::nullopt);
  harness.Frame([](InputState&) {});
  EXPECT_FLOAT_EQ(harness.action().ReadValue<float>(), 1.0f);  // the key is the stronger
}

TEST(InputActionSet, ControlPathsResolve) {
  const char* good[] = {"<Keyboard>/w",          "<Keyboard>/space",      "<Keyboard>/leftArrow",
                        "<Keyboard>/leftShift",  "<Keyboard>/leftCtrl",   "<Keyboard>/enter",
                        "<Keyboard>/1",          "<Keyboard>/f5",         "<Mouse>/leftButton",
                        "<Mouse>/scroll/y",      "<Gamepad>/leftStick/x", "<Gamepad>/rightTrigger",
                        "<Gamepad>/buttonSouth", "<Gamepad>/dpad/up",     "<keyboard>/W"};
  for (const char* path : good) EXPECT_TRUE(InputControl::Parse(path).has_value()) << path;
  // In order: no control name, an unknown control, an unknown device, a device without its
  // brackets, no device at all, and a stick without the x or y that makes it a single value. Parse
  // returns an empty optional for these and does not throw.
  const char* bad[] = {"<Keyboard>/", "<Keyboard>/ww",      "<Joystick>/trigger", "Keyboard/w",
                       "w",           "<Gamepad>/leftStick"};
  for (const char* path : bad) EXPECT_FALSE(InputControl::Parse(path).has_value()) << path;
}

TEST(InputActionSet, ErrorsNameTheFileAndWhat) {
  const std::string part =
      R"({"name": "negative", "path": "<Keyboard>/a", "action": "act", "isPartOfComposite": true})";
  // Maps and bindings are counted from 0, so #1 is the second binding. The number -1e999 is
  // well-formed JSON but too large for a double, so the library throws its out_of_range error and
  // not a parse error, and its text follows the file name.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"maps\": [", "t.json: not valid JSON"},
      {R"({"maps": [{"name": "m", "actions": [], "x": -1e999}]})",
       "t.json: [json.exception.out_of_range.406] number overflow parsing '-1e999'"},
      {R"({"name": "x"})", "t.json: the set has no \"maps\" list"},
      {R"({"maps": [{"name": "m"}]})", "t.json: map \"m\" has no \"actions\" list"},
      {R"({"maps": [{"actions": []}]})", "t.json: map #0 has no \"name\""},
      {R"({"maps": [{"name": "m", "actions": [{"name": "a"}]}]})",
       "t.json: map \"m\", action \"a\" has no \"type\""},
      {OneActionSet("Toggle", ""),
       "t.json: map \"m\", action \"act\" has unknown type \"Toggle\" (Value, Button or "
       "PassThrough)"},
      {R"({"maps": [{"name": "m", "actions": [{"name": "a", "type": "Value"},
                                              {"name": "a", "type": "Button"}]}]})",
       "t.json: map \"m\", action \"a\" appears twice"},
      {R"({"maps": [{"name": "m", "actions": []}, {"name": "m", "actions": []}]})",
       "t.json: map \"m\" appears twice"},
      {OneActionSet("Value", R"({"path": "<Keyboard>/a", "action": "jump"})"),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") names unknown action \"jump\""},
      {OneActionSet("Value", Bind("<Keyboard>/enterr")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/enterr\") has an unknown control path"},
      {OneActionSet("Value", part),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") is a composite part with no composite "
       "before it"},
      {OneActionSet("Value", R"({"path": "3DVector", "action": "act", "isComposite": true})"),
       "t.json: map \"m\", binding #0 (\"3DVector\") is an unknown composite \"3DVector\" (1DAxis "
       "or 2DVector)"},
      {OneActionSet("Value", R"({"path": "1DAxis", "action": "act", "isComposite": true},
                              {"name": "up", "path": "<Keyboard>/a", "isPartOfComposite": true})"),
       "t.json: map \"m\", binding #1 (\"<Keyboard>/a\") has part name \"up\" that its composite "
       "does not have"},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"j(, "processors": "Clamp(min=2,max=1)")j")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") \"Clamp\" has min greater than max"},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"(, "processors": "Curve")")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") unknown processor \"Curve\""},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"j(, "processors": "Scale(factor=big)")j")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") \"Scale(factor=big)\": \"big\" is not a "
       "number"},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"j(, "processors": "Scale(size=2)")j")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") \"Scale\" has no parameter \"size\""},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"(, "interactions": "Hold")")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") unknown interaction \"Hold\""},
      {OneActionSet("Value", Bind("<Keyboard>/a", R"(, "isComposite": "yes")")),
       "t.json: map \"m\", binding #0 (\"<Keyboard>/a\") has a \"isComposite\" that is not "
       "true/false"},
  };
  for (const auto& [json, message] : cases) {
    try {
      InputActionSet::FromJson(json, "t.json");
      ADD_FAILURE() << "no error for " << json;
    } catch (const InputError& e) {
      // Only the start is compared, so details from the JSON library may follow the expected text.
      EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << json;
    }
  }
}

TEST(InputActionSet, UnreadableFileIsNamed) {
  try {
    InputActionSet::FromFile("content/input/absent.json");
    FAIL();
  } catch (const InputError& e) {
    EXPECT_EQ(std::string(e.what()), "content/input/absent.json: cannot be opened");
  }
}

}  // namespace
}  // namespace engine
