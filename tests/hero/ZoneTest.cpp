/*
 * Checks how a zone around the hero offers and performs interactions with a lamp, a radio and a
 * door. The tests place the hero, press, and compare the zone's flags, the HUD prompts and the
 * static list acciones, which holds the names of the actions in the order they ran. Once the radio
 * has acted, CloseNarration has to run before the next press.
 */
#include "engine/input/InputAction.h"
#include "engine/ui/UiSystem.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::Vec3;

constexpr Vec3 kBeforeLampAndRadio{0.0f, 0.1f, 0.0f};
constexpr Vec3 kFarAway{-20.0f, 0.1f, -20.0f};
constexpr Vec3 kBeforeDoor{0.0f, 0.1f, 10.6f};

class ZoneTest : public HeroTest {
 public:
  // The list is static and outlives each test object, so actions left by one test would otherwise
  // show up in the next.
  ZoneTest() { ZonaPruebaHeroe::acciones.clear(); }
  bool Shown(const char* prompt) { return Node(std::string("/HUD/") + prompt).ActiveSelf(); }
  void PressE() {
    // Key down and key up go in separate frames, so one frame runs with the key held and a later
    // press starts from a released key.
    Frame([](engine::InputState& in) { in.OnKeyDown(engine::Key::E); });
    Frame([](engine::InputState& in) { in.OnKeyUp(engine::Key::E); });
  }
  void PressHudButton() {
    engine.System<engine::UiSystem>().PressByPath("/HUD/PanelControles/BotonInteractuar");
    Frame();
  }
  // The radio's narration freezes the hero and takes the on-screen controls away: a player taps
  // it through before pressing again.
  void CloseNarration() {
    // At most 20 taps of half a second, 10 seconds in all, so a panel that stays open ends in the
    // assertion below and not in an endless loop.
    for (int tap = 0; tap < 20 && Shown("PanelRadio"); ++tap) {
      engine.System<engine::UiSystem>().PressByPath("/HUD/PanelRadio");
      Seconds(0.5);
    }
    ASSERT_FALSE(Shown("PanelRadio"));
  }
};

TEST_F(ZoneTest, EnteringReachShowsEachPromptAndSetsItsFlag) {
  // No PlaceHero comes first: the fixture already leaves the hero within reach of the lamp and the
  // radio, but not of the door.
  EXPECT_TRUE(zone->PlayerEnLampara);
  EXPECT_TRUE(zone->PlayerEnRadio);
  EXPECT_TRUE(Shown("ComoPrenderLampara"));
  EXPECT_TRUE(Shown("ComoPrenderRadio"));
  EXPECT_EQ(zone->Lampara.Get(), &Node("/Lampara"));
  EXPECT_FALSE(zone->PlayerEnPuerta);
  EXPECT_FALSE(Shown("ComoUsarPuerta"));
}

TEST_F(ZoneTest, OnePressActsOnEverythingInReachInDeclaredOrder) {
  struct Case {
    const char* name;
    void (ZoneTest::*press)();
  };
  const Case cases[] = {{"E key", &ZoneTest::PressE},
                        {"HUD interact button", &ZoneTest::PressHudButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZonaPruebaHeroe::acciones.clear();
    // Leaving and coming back makes the hero enter reach again, which restores the lamp's flag
    // that the previous case's press cleared.
    PlaceHero(kFarAway);
    PlaceHero(kBeforeLampAndRadio);
    (this->*c.press)();
    EXPECT_EQ(ZonaPruebaHeroe::acciones, (std::vector<std::string>{"Lampara", "Radio"}));
    EXPECT_FALSE(Shown("ComoPrenderLampara"));
    EXPECT_FALSE(Shown("ComoPrenderRadio"));
    EXPECT_FALSE(zone->PlayerEnLampara) << "one press acts once";
    EXPECT_TRUE(zone->PlayerEnRadio) << "declared to keep its flag";

    CloseNarration();
    (this->*c.press)();
    // The list still holds the first press, so the second one added just "Radio": the lamp's flag
    // was dropped and the radio's kept.
    EXPECT_EQ(ZonaPruebaHeroe::acciones, (std::vector<std::string>{"Lampara", "Radio", "Radio"}));
    CloseNarration();
  }
}

TEST_F(ZoneTest, LeavingReachHidesThePromptAndDropsTheNode) {
  PlaceHero(kFarAway);
  EXPECT_FALSE(zone->PlayerEnLampara);
  EXPECT_FALSE(zone->PlayerEnRadio);
  EXPECT_FALSE(Shown("ComoPrenderLampara"));
  EXPECT_FALSE(Shown("ComoPrenderRadio"));
  EXPECT_EQ(zone->Lampara.Get(), nullptr);
  PressE();
  EXPECT_TRUE(ZonaPruebaHeroe::acciones.empty());
}

// The lamp's and the radio's prompts are authored on the same spot: both in reach, the later
// one goes above the other; alone, each is at its own place.
TEST_F(ZoneTest, PromptsShownAtOnceAreStackedApart) {
  auto& ui = engine.System<engine::UiSystem>();
  auto rectOf = [&](const char* prompt) {
    // A prompt's place depends on which others are shown, so the layout is redone before each
    // rectangle is read.
    ui.UpdateLayout();
    return ui.PixelRectOf(Node(std::string("/HUD/") + prompt));
  };
  const engine::Rect lamp = rectOf("ComoPrenderLampara");
  const engine::Rect radio = rectOf("ComoPrenderRadio");
  EXPECT_EQ(lamp.y, 150.0f - 26.0f);
  EXPECT_GE(radio.y, lamp.y + lamp.height) << "the radio's prompt overlaps the lamp's";
  EXPECT_EQ(radio.x, lamp.x);

  PlaceHero(kFarAway);
  // Renamed while the hero is away, so on return the lamp is not offered and the radio's prompt
  // stands alone, at y = 124.
  Node("/Lampara").SetName("LamparaEncendida");
  PlaceHero(kBeforeLampAndRadio);
  ASSERT_TRUE(Shown("ComoPrenderRadio"));
  EXPECT_EQ(rectOf("ComoPrenderRadio").y, 150.0f - 26.0f) << "alone, back at its own place";
}

TEST_F(ZoneTest, RenamedNodeIsNoLongerOffered) {
  PlaceHero(kFarAway);
  Node("/Lampara").SetName("LamparaEncendida");
  PlaceHero(kBeforeLampAndRadio);
  EXPECT_FALSE(zone->PlayerEnLampara);
  EXPECT_FALSE(Shown("ComoPrenderLampara"));
  EXPECT_TRUE(Shown("ComoPrenderRadio"));
  PressE();
  EXPECT_EQ(ZonaPruebaHeroe::acciones, (std::vector<std::string>{"Radio"}));
}

TEST_F(ZoneTest, DoorsAreRecognisedByTag) {
  PlaceHero(kBeforeDoor);
  EXPECT_TRUE(zone->PlayerEnPuerta);
  EXPECT_EQ(zone->Puerta.Get(), &Node("/PuertaCocina"));
  EXPECT_TRUE(Shown("ComoUsarPuerta"));
  PressE();
  EXPECT_EQ(ZonaPruebaHeroe::acciones, (std::vector<std::string>{"Puerta"}));
}

TEST_F(ZoneTest, InputActionFormActsOnPerformedOnly) {
  engine::InputAction interact("Interact", "id-interact", engine::InputActionType::Button, "Button",
                               {}, std::nullopt);
  // These three phases must leave the list empty; otherwise the final check would find more than
  // one Lampara and one Radio.
  for (auto phase : {engine::InputActionPhase::Started, engine::InputActionPhase::Canceled,
                     engine::InputActionPhase::Waiting})
    zone->PulsarTeclaE(engine::InputActionContext{interact, phase});
  EXPECT_TRUE(ZonaPruebaHeroe::acciones.empty());
  zone->PulsarTeclaE(engine::InputActionContext{interact, engine::InputActionPhase::Performed});
  EXPECT_EQ(ZonaPruebaHeroe::acciones, (std::vector<std::string>{"Lampara", "Radio"}));
}

TEST_F(ZoneTest, FreezeMessagesFromTheZoneReachThePlayer) {
  zone->CongelarPlayerDesdeZona();
  EXPECT_TRUE(hero->PlayerCongelado);
  zone->DescongelarPlayerDesdeZona();
  EXPECT_FALSE(hero->PlayerCongelado);
}

}  // namespace
