/*
 * Tests interstitial adverts at two levels: what a load or show reports back to its caller, and
 * what an advert over a HUD does to pointers, keys and time. In the first half a fixture logs each
 * callback as a line of text, fed by a service that plays scripted outcomes or by one that shows
 * house adverts. Requests only queue their outcome, so a test must run a frame between asking and
 * checking. The second half reuses the house adverts over a real button and feeds raw input, which
 * the frame after it handles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdSystem.h"
#include "engine/ads/HouseAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

// An engine with the ads system and a log of what the game's side heard, in order.
class AdTest : public ::testing::Test {
 protected:
  // The engine takes ownership of the system, so the pointer kept here is only for access.
  explicit AdTest(AdSettings settings = {}) : engine(EngineOptions{"tests/data/ads"}) {
    ads = &engine.AddSystem(std::make_unique<AdSystem>(std::move(settings)));
  }
  // The callback runs during a later frame and writes to the fixture. A failed load leaves the
  // previous advert in place, so a test that loads repeatedly must reset it to tell the outcomes
  // apart.
  void Load() {
    InterstitialAdService& service = ads->Service();
    service.LoadInterstitial(ads->Settings().adUnitId,
                             service.BuildRequest({ads->Settings().keyword}),
                             [this](std::shared_ptr<InterstitialAd> loaded, auto error) {
                               if (error) {
                                 heard.push_back("load failed: " + error->ToString());
                                 return;
                               }
                               ad = loaded;
                               heard.push_back("loaded: " + ad->ResponseInfo());
                               // The listeners are attached as soon as the advert arrives, before
                               // a test can show it, so that no closing or failure goes unlogged.
                               ad->OnFullScreenContentClosed([this] { heard.push_back("closed"); });
                               ad->OnFullScreenContentFailed([this](const AdError& e) {
                                 heard.push_back("failed to open: " + e.ToString());
                               });
                             });
  }
  void Frame() { engine.RunFrame(1.0 / 60.0); }

  // Declared before the advert, so the advert's reference is released while the engine still
  // exists.
  Engine engine;
  AdSystem* ads = nullptr;
  std::shared_ptr<InterstitialAd> ad;
  std::vector<std::string> heard;
};

// Replaces the service before each test. The raw pointer is taken before ownership moves to the ad
// system and is valid as long as that system keeps the service.
class ScriptedAds : public AdTest {
 protected:
  void SetUp() override {
    auto service = std::make_unique<ScriptedAdService>(ads->Queue());
    scripted = service.get();
    ads->SetService(std::move(service));
  }
  ScriptedAdService* scripted = nullptr;
};

TEST_F(ScriptedAds, LoadShowCloseArriveOnLaterFrames) {
  bool initialised = false;
  ads->Service().Initialize([&initialised] { initialised = true; });
  scripted->ExpectLoad(ScriptedAdService::Loads("mediation: test"));
  Load();
  EXPECT_FALSE(initialised);
  EXPECT_TRUE(heard.empty());  // never inside the call
  Frame();
  EXPECT_TRUE(initialised);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  // Showing uses the advert up at once, without waiting for a frame.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_TRUE(scripted->CloseShownAd());
  // The close was accepted, yet the log still holds just the load line; "closed" comes with the
  // next frame.
  EXPECT_EQ(heard.size(), 1u);
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded: mediation: test", "closed"}));
  ASSERT_EQ(scripted->Loads().size(), 1u);
  // The fixture was built with default settings, so a default object gives the expected unit and
  // keyword.
  EXPECT_EQ(scripted->Loads()[0].adUnitId, AdSettings{}.adUnitId);
  EXPECT_EQ(scripted->Loads()[0].keywords, std::vector<std::string>{AdSettings{}.keyword});
}

TEST_F(ScriptedAds, FailuresOfLoadAndShow) {
  struct Case {
    const char* name;
    void (*script)(ScriptedAdService&);
    std::vector<std::string> expected;
  };
  // All cases run on one service. The second can fail with "nothing scripted" only because the
  // first load used up its scripted outcome.
  const Case cases[] = {
      {"load error",
       [](ScriptedAdService& s) {
         s.ExpectLoad(ScriptedAdService::Fails({3, "no fill"}));
       },
       {"load failed: code 3: no fill"}},
      {"nothing scripted", [](ScriptedAdService&) {}, {"load failed: code 1: nothing scripted"}},
      {"show fails",
       [](ScriptedAdService& s) {
         s.ExpectLoad(ScriptedAdService::Loads(""));
         s.FailNextShow({7, "busy"});
       },
       {"loaded: ", "failed to open: code 7: busy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // Without the reset, a case whose load fails would show the advert of an earlier case.
    ad.reset();
    c.script(*scripted);
    Load();
    Frame();
    // The frame before this delivers the load, the one after it delivers the result of the show.
    if (ad) ad->Show();
    Frame();
    EXPECT_EQ(heard, c.expected);
  }
}

// Destroying ends the advert's use but not the object, which the shared pointer still holds, so a
// late show is reported as an ordinary failure on the next frame.
TEST_F(ScriptedAds, DestroyedAdvertCannotShow) {
  scripted->ExpectLoad(ScriptedAdService::Loads("x"));
  Load();
  Frame();
  ad->Destroy();
  EXPECT_FALSE(ad->CanShowAd());
  ad->Show();
  Frame();
  EXPECT_EQ(heard.back(), "failed to open: code 4: the advert cannot be shown");
  EXPECT_FALSE(scripted->IsShowing());
}

AdSettings WithHouseAds(bool offline) {
  AdSettings settings;
  settings.offline = offline;
  // Sixty frames of 1/60 s make up this delay. Tests run one frame after showing and then sixty
  // more, 61 in all, so the control is active without depending on rounding at the boundary.
  settings.closeDelaySeconds = 1.0f;
  // The order matters: the first load takes the first advert. Only that one has a French title,
  // which the language test relies on.
  settings.houseAds = {{"Juega el nivel 2", "textures/anuncio1", {{"fr", "Joue au niveau 2"}}},
                       {"Otro", "textures/anuncio2"}};
  return settings;
}

class HouseAds : public AdTest {
 protected:
  HouseAds() : AdTest(WithHouseAds(false)) {}
};

TEST_F(HouseAds, PanelShowsWithDelayedCloseEvenWhilePaused) {
  Load();
  Frame();
  ASSERT_TRUE(ad);
  EXPECT_EQ(heard[0], "loaded: house advert \"Juega el nivel 2\"");
  InterstitialAdService& service = ads->Service();
  EXPECT_FALSE(service.ShownPanel());
  // With scaled time at zero, the close control can become active only if its delay counts
  // unscaled time.
  engine.Time().SetTimeScale(0.0f);  // the game pauses while the advert shows
  ad->Show();
  Frame();
  auto panel = service.ShownPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->picture, "textures/anuncio1");
  EXPECT_FALSE(panel->closeActive);
  EXPECT_FALSE(service.PressClose());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(service.ShownPanel()->closeActive);
  EXPECT_TRUE(service.PressClose());
  // The panel goes away within the press itself, while the closed callback waits for the next
  // frame.
  EXPECT_FALSE(service.ShownPanel());
  Frame();
  EXPECT_EQ(heard.back(), "closed");
  ad->Show();  // shown once already
  Frame();
  EXPECT_EQ(heard.back(), "failed to open: code 4: the advert was already shown");
}

// The turn advances with each load, even though the first advert is not shown here.
TEST_F(HouseAds, AdvertsAreTakenInTurn) {
  Load();
  Frame();
  Load();
  Frame();
  EXPECT_EQ(heard[1], "loaded: house advert \"Otro\"");
}

TEST_F(HouseAds, OfflineOrEmptyFailsToLoad) {
  // Settings changed after the service exists take effect at the next load. Offline is switched
  // back before the list is emptied, so the second failure can come only from the empty list.
  ads->MutableSettings().offline = true;
  Load();
  Frame();
  ads->MutableSettings().offline = false;
  ads->MutableSettings().houseAds.clear();
  Load();
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"load failed: code 2: offline: no network",
                                             "load failed: code 3: no advert to show"}));
  EXPECT_FALSE(ad);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// An advert over a HUD of one button in the bottom-left corner, on a 1280 x 720 screen.
class AdvertOverHud : public ::testing::Test {
 protected:
  // The closing frame lays out the HUD, which hit tests depend on, and delivers the load; the
  // advert is dereferenced straight after, so that load must succeed.
  AdvertOverHud() : engine(EngineOptions{"tests/data/ads"}) {
    InstallInput(engine, {});
    InstallUi(engine);
    ads = &engine.AddSystem(std::make_unique<AdSystem>(WithHouseAds(false)));
    SceneNode& hud = engine.CreateNode("Hud");
    hud.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    SceneNode& pause = engine.CreateNode("Pausa", &hud);
    auto* layout = pause.Add<RectLayout>();
    // Anchors and pivot in the corner make the button cover pixels 0 to 100 both ways: a tap at
    // (50, 50) hits it, one at (640, 360) does not.
    layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
    layout->sizeDelta = {100, 100};
    // A press is matched to a graphic first and then to its handler, so the button needs something
    // to be hit on.
    pause.Add<Image>();
    pause.Add<Button>()->onClick.AddListener([this] { ++clicks; });
    ads->Service().LoadInterstitial("unit", {}, [this](auto loaded, auto) { ad = loaded; });
    Frame();
    ad->OnFullScreenContentClosed([this] { closed = true; });
  }
  // Events fed between two frames are the next frame's, as the platform feeds them.
  void Frame() {
    engine.RunFrame(1.0 / 60.0);
    engine.System<InputSystem>().PrepareFrame(1.0f / 60.0f);
  }
  // A tap at a pixel counted from the bottom-left corner, as pointer events are.
  void Tap(Vec2 pixel) {
    // Both events wait in the queue until the frame begins and are delivered in order, so a whole
    // tap takes one frame.
    auto& ui = engine.System<UiSystem>();
    ui.OnPointer({0, pixel, PointerPhase::Down});
    ui.OnPointer({0, pixel, PointerPhase::Up});
    Frame();
  }
  void TapCloseControl() {
    Rect control = AdvertPanel::CloseControl(engine.System<UiSystem>().ScreenSize());
    // The control's rectangle is measured from the top, pointers from the bottom. A control at y
    // 20 with height 40 has its centre 40 below the top, which is pointer y 680 on this 720-pixel
    // screen.
    Tap({control.x + control.width * 0.5f, 720.0f - (control.y + control.height * 0.5f)});
  }
  InputState& Input() { return engine.System<InputSystem>().State(); }

  Engine engine;
  AdSystem* ads = nullptr;
  std::shared_ptr<InterstitialAd> ad;
  int clicks = 0;
  bool closed = false;
};

// The title is written in the language the HUD shows, English where the advert has none.
TEST_F(AdvertOverHud, ItsTitleFollowsTheLanguageOfTheHud) {
  // The UI keeps only a pointer to this local object, so it is unset at the end of the test,
  // before the strings go out of scope.
  LocalizedStrings strings;
  auto& ui = engine.System<UiSystem>();
  ui.SetLocalizedStrings(&strings);
  ad->Show();
  Frame();
  struct Case {
    int locale;
    // A locale of -1 means none is selected, so that case must come first, as a selection lasts.
    // Locale 2 finds the French title; 5 has no entry and falls back to the advert's own title.
    const char* title;
  } cases[] = {{-1, "Juega el nivel 2"}, {2, "Joue au niveau 2"}, {5, "Juega el nivel 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    if (c.locale >= 0) strings.SelectLocale(c.locale);
    Frame();
    ASSERT_TRUE(ads->Service().ShownPanel());
    EXPECT_EQ(ads->Service().ShownPanel()->title, c.title);
  }
  ui.SetLocalizedStrings(nullptr);
}

TEST_F(AdvertOverHud, TakesTheHudsPointersAndOnlyItsCloseControlClosesIt) {
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  ad->Show();
  TapCloseControl();  // not active yet: nothing happens, the HUD does not hear it
  EXPECT_TRUE(ads->Service().ShownPanel());
  for (int i = 0; i < 60; ++i) Frame();
  Tap({50, 50});  // on the picture, not the control: the advert stays and the HUD hears nothing
  Tap({640, 360});
  EXPECT_TRUE(ads->Service().ShownPanel());
  EXPECT_EQ(clicks, 1);
  TapCloseControl();
  EXPECT_FALSE(ads->Service().ShownPanel());
  Frame();
  EXPECT_TRUE(closed);
  Tap({50, 50});
  EXPECT_EQ(clicks, 2);
}

// Behind the advert the game waits: its scaled time stands still (also at time scale 1), and
// keys held or pressed, the press that closes it included, reach nothing; then both come back.
TEST_F(AdvertOverHud, TheGameWaitsBehindItAndHearsNothing) {
  // One frame, then what the game's scripts saw of it.
  auto frame = [this] {
    engine.RunFrame(1.0 / 60.0);
    struct Heard {
      bool w, spaceDown, escapeDown, eDown;
      Vec2 motion;
    } heard{Input().GetKey(Key::W), Input().GetKeyDown(Key::Space), Input().GetKeyDown(Key::Escape),
            Input().GetKeyDown(Key::E), Input().MouseMotion()};
    // Comes after the values are copied, because it readies the input for the next frame.
    engine.System<InputSystem>().PrepareFrame(1.0f / 60.0f);
    return heard;
  };
  // Not released during the test, so the check under the advert covers a key already held as well
  // as new presses.
  Input().OnKeyDown(Key::W);  // held from before the advert
  EXPECT_TRUE(frame().w);
  ad->Show();
  frame();
  // Read after the frame that brings the advert up, so the comparisons do not depend on whether
  // that frame moved the clock.
  const double shownAt = engine.Time().TimeSinceStart();
  Input().OnKeyDown(Key::Space);
  Input().OnMouseMoved({10, 10}, {5, 5});
  const auto covered = frame();
  EXPECT_FALSE(covered.w);
  EXPECT_FALSE(covered.spaceDown);
  EXPECT_EQ(covered.motion, Vec2(0.0f));
  // Also carries the advert past its close delay, so that Escape can close it below.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(engine.Time().TimeSinceStart(), shownAt);
  // The clock stood still without the game's own time scale being changed.
  EXPECT_FLOAT_EQ(engine.Time().TimeScale(), 1.0f);

  Input().OnKeyDown(Key::Escape);
  EXPECT_FALSE(frame().escapeDown);  // the advert's press
  EXPECT_FALSE(ads->Service().ShownPanel());
  // The frame in which the advert closes still counts as covered: no time passes and Escape stays
  // unheard. The game resumes on the next one.
  EXPECT_EQ(engine.Time().TimeSinceStart(), shownAt);
  Input().OnKeyDown(Key::E);
  EXPECT_TRUE(frame().eDown);
  EXPECT_GT(engine.Time().TimeSinceStart(), shownAt);
}

TEST_F(AdvertOverHud, TheBackKeyAndThePadsEastButtonCloseItOnceActive) {
  struct Back {
    std::function<void(InputState&)> press, release;
  };
  const std::vector<Back> backs = {
      {[](InputState& in) { in.OnKeyDown(Key::Escape); },
       [](InputState& in) { in.OnKeyUp(Key::Escape); }},
      {[](InputState& in) { in.OnGamepadButtonDown(GamepadButton::East); },
       [](InputState& in) { in.OnGamepadButtonUp(GamepadButton::East); }}};
  for (const Back& back : backs) {
    // An advert can be shown only once, so each round loads its own. With the fixture's that makes
    // three loads from two house adverts, so the turn must wrap round.
    ads->Service().LoadInterstitial("unit", {}, [this](auto loaded, auto) { ad = loaded; });
    Frame();
    ad->Show();
    back.press(Input());
    Frame();
    EXPECT_TRUE(ads->Service().ShownPanel()) << "closed before its control was active";
    // The early press is let go so that the later one counts as a new press rather than a key
    // still held.
    back.release(Input());
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_TRUE(ads->Service().ShownPanel()->closeActive);
    back.press(Input());
    Frame();
    EXPECT_FALSE(ads->Service().ShownPanel());
    back.release(Input());
    Frame();
  }
}

}  // namespace
}  // namespace engine::testing
