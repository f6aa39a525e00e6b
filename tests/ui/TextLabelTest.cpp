/*
 * Checks how label text turns into styled runs and how labels follow the language and the input
 * device. The parser tests compare RichText output with a table of expected runs, and one test
 * checks that a label rebuilds its runs when its colour or rich text flag changes. The
 * LocalizedLabel tests write small CSV tables to a temporary folder, load them into
 * LocalizedStrings and hand that to the UiSystem, through which bound labels find their entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLabel.h"
#include "tests/ui/HudFixture.h"

namespace engine::testing {
namespace {

// The defaults are those of a default TextStyle, which the test parses with, so a table row names
// only what its tags change.
struct RunSpec {
  std::string text;
  bool bold = false;
  bool italic = false;
  Color color = Color::White();
  float size = 14.0f;
};

struct RichCase {
  const char* name;
  const char* text;
  std::vector<RunSpec> runs;
};

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, SplitsIntoStyledRuns) {
  const RichCase& c = GetParam();
  auto runs = RichText::Parse(c.text, TextStyle{});
  // Stops the test here when the counts differ, since the loop indexes both lists by the same
  // number.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
    EXPECT_EQ(runs[i].style.italic, c.runs[i].italic);
    EXPECT_EQ(runs[i].style.color, c.runs[i].color);
    EXPECT_EQ(runs[i].style.size, c.runs[i].size);
  }
}

const Color kRed{1, 0, 0, 1};

// Tags close by kind, not by nesting: in ClosingOuterKeepsInner the closing b ends bold while
// italic goes on, so y is italic only. Tags that are unknown, unfinished, badly valued or never
// opened stay in the text as typed and do not split the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    ::testing::Values(
        RichCase{"Plain", "Hola", {{"Hola"}}},
        RichCase{"Bold", "a<b>b</b>c", {{"a"}, {"b", true}, {"c"}}},
        RichCase{"NestedColourAndSize",
                 "<color=#FF0000>r<size=20>R</size></color>",
                 {{"r", false, false, kRed}, {"R", false, false, kRed, 20}}},
        RichCase{
            "ClosingOuterKeepsInner", "<b><i>x</b>y</i>", {{"x", true, true}, {"y", false, true}}},
        RichCase{"AlphaColourAndName",
                 "<color=#00000080>a</color><color=red>b</color>",
                 {{"a", false, false, {0, 0, 0, 128.0f / 255.0f}}, {"b", false, false, kRed}}},
        RichCase{"UnknownTagKeptAsText", "<u>x</u>", {{"<u>x</u>"}}},
        RichCase{"BadValuesKeptAsText", "<size=big>x<color=#12>", {{"<size=big>x<color=#12>"}}},
        RichCase{"TypedPrefixEndingInsideATag", "ab<colo", {{"ab<colo"}}},
        RichCase{"StrayClosingTag", "a</b>", {{"a</b>"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLabelRuns, FollowTextColourAndRichFlag) {
  TextLabel label;
  label.SetText("<b>5</b> balas");
  EXPECT_EQ(label.Runs().size(), 2u);
  label.color = kRed;  // written directly, as animation does
  // Runs() has to take the colour as it is at the call, since a direct write to the field
  // announces nothing. Run 1 is the text after the bold part.
  EXPECT_EQ(label.Runs()[1].style.color, kRed);
  label.SetRichTextEnabled(false);
  ASSERT_EQ(label.Runs().size(), 1u);
  // With rich text off the tags are ordinary characters and the whole text is one run.
  EXPECT_EQ(label.Runs()[0].text, "<b>5</b> balas");
}

class LocalizedLabel : public HudTest {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / "ui_tests_tables";
    std::filesystem::create_directories(folder);
    // The file name is the table name used by SetLocalization, and the columns after key are the
    // locales in order: 0 is English, 1 is Spanish.
    std::ofstream(folder / "TablaHud.csv") << "key,en,es\nPausa,Pause,Pausa\n";
    strings.Initialize(folder);
  }
  void TearDown() override {
    // The strings belong to this fixture and are destroyed before the engine in its base class, so
    // the UI must let go of their address first.
    ui->SetLocalizedStrings(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  LocalizedStrings strings;
};

TEST_F(LocalizedLabel, ShowsEntryAndFollowsLocaleChanges) {
  SceneNode& hud = MakeCanvas("Hud");
  auto* bound = MakeRect("Bound", hud, {0, 0, 10, 10}).Add<TextLabel>();
  bound->SetLocalization("TablaHud", "Pausa");
  EXPECT_EQ(bound->Text(), "");  // no strings handed to the HUD yet
  ui->SetLocalizedStrings(&strings);
  EXPECT_EQ(bound->Text(), "Pause");
  strings.SelectLocale(1);
  EXPECT_EQ(bound->Text(), "Pausa");
  // A label bound after the switch starts in the current locale, not in the first one.
  auto* later = MakeRect("Later", hud, {0, 0, 10, 10}).Add<TextLabel>();
  later->SetLocalization("TablaHud", "Pausa");
  EXPECT_EQ(later->Text(), "Pausa");
}

// A count after the entry stays through a locale change; binding again changes it.
TEST_F(LocalizedLabel, KeepsTheTextAfterTheEntryThroughLocaleChanges) {
  SceneNode& hud = MakeCanvas("Hud");
  ui->SetLocalizedStrings(&strings);
  auto* contador = MakeRect("Contador", hud, {0, 0, 10, 10}).Add<TextLabel>();
  contador->SetLocalization("TablaHud", "Pausa", " 1/5");
  EXPECT_EQ(contador->Text(), "Pause 1/5");
  strings.SelectLocale(1);
  // The third argument is kept apart from the entry, so only the translated part changes with the
  // locale.
  EXPECT_EQ(contador->Text(), "Pausa 1/5");
  contador->SetLocalization("TablaHud", "Pausa", " 2/5");
  EXPECT_EQ(contador->Text(), "Pausa 2/5");
}

// A prompt names the control of the device the player is using, and switches as input arrives
// from another device, fed through the input state as the platform feeds it.
TEST_F(LocalizedLabel, APromptNamesTheControlOfTheDeviceInUse) {
  std::ofstream(folder / "Controls.csv") << "key,en,es\n"
                                            "Usar.Keyboard,Press E,Pulsa E\n"
                                            "Usar.Gamepad,Press X,Pulsa X\n"
                                            "Usar.Touch,Tap Use,Toca Usar\n";
  // Replaces the table written by SetUp, which is why Initialize runs a second time. The braces
  // name a control, whose text comes from the Controls row for the device in use.
  std::ofstream(folder / "TablaHud.csv") << "key,en,es\nHablar,{Usar} to talk,{Usar} para hablar\n";
  strings.Initialize(folder);
  InputState& input = InstallInput(engine, {}).State();
  ui->SetLocalizedStrings(&strings);
  SceneNode& hud = MakeCanvas("Hud");
  auto* prompt = MakeRect("ComoHablar", hud, {0, 0, 200, 40}).Add<TextLabel>();
  prompt->SetLocalization("TablaHud", "Hablar");
  // Before any input arrives the keyboard text is shown.
  EXPECT_EQ(prompt->Text(), "Press E to talk");

  // The steps share one input state and build on each other, so their order matters: each starts
  // from the device left by the step before. Lifting a finger keeps the touch text, and mouse
  // movement counts as keyboard use. The Spanish step changes the locale alone and must keep
  // touch.
  struct Case {
    const char* input;
    std::function<void()> feed;
    const char* shown;
  } cases[] = {
      {"pad button", [&] { input.OnGamepadButtonDown(GamepadButton::South); }, "Press X to talk"},
      {"finger",
       [&] {
         input.OnTouchBegan(1, {300, 300});
       },
       "Tap Use to talk"},
      {"finger lifts",
       [&] {
         input.OnTouchEnded(1, {300, 300});
       },
       "Tap Use to talk"},
      {"key", [&] { input.OnKeyDown(Key::W); }, "Press E to talk"},
      {"stick", [&] { input.OnGamepadAxis(GamepadAxis::LeftStickX, 0.9f); }, "Press X to talk"},
      {"mouse",
       [&] {
         input.OnMouseMoved({10, 10}, {4, 0});
       },
       "Press E to talk"},
      {"second finger",
       [&] {
         input.OnTouchBegan(2, {300, 300});
       },
       "Tap Use to talk"},
      {"Spanish", [&] { strings.SelectLocale(1); }, "Toca Usar para hablar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // The input is prepared before the event is fed, and the label is read only after the frame
    // that follows.
    engine.System<InputSystem>().PrepareFrame(1.0f / 60.0f);
    c.feed();
    Frame();
    EXPECT_EQ(prompt->Text(), c.shown);
  }
}

}  // namespace
}  // namespace engine::testing
