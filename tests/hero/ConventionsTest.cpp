/*
 * Checks the shared level helpers of ConvencionesNivel against the loaded hero scene, and ends by
 * running the player template in an engine of its own. The fixture first fills in node references
 * of the CanvasScript singleton, which the announcement and cut-scene tests read back. The helper
 * tests call a static function and look at the result at once, without running a frame. The
 * controls test and the template test do run frames, because there the effect comes from scripts,
 * physics and input.
 */
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/hero/HeroFixture.h"

namespace {

class ConventionsTest : public HeroTest {
 protected:
  // The base constructor has already run, so the canvas singleton and the scene's nodes are there
  // to use. Three of the four nodes are created here; PanelControles is taken from the scene.
  ConventionsTest() {
    CanvasScript& canvas = *CanvasScript::canvasScript;
    canvas.PuntoCentral = &engine.CreateNode("PuntoCentral", &canvas.Node());
    canvas.PanelMisionesSecundarias =
        &engine.CreateNode("PanelMisionesSecundarias", &canvas.Node());
    canvas.PanelControles = &Node("/HUD/PanelControles");
    engine::SceneNode& banner = engine.CreateNode("MisioneSecundariaCompletada", &canvas.Node());
    banner.Add<engine::AnimationController>();
    // Starts hidden, so a banner found active inside the announcement's callback must have been
    // shown by the announcement itself.
    banner.SetActive(false);
    canvas.MisioneSecundariaCompletada = &banner;
  }
  CanvasScript& Canvas() { return *CanvasScript::canvasScript; }
};

TEST_F(ConventionsTest, OneObjectiveShowsAtATime) {
  engine::SceneNode* a = &engine.CreateNode("Mision1HablaMama");
  engine::SceneNode* b = &engine.CreateNode("Mision2BuscaDinero");
  engine::SceneNode* c = &engine.CreateNode("Mision3CompraHuevos");
  // b is the one to keep; the null in the list has to be tolerated.
  ConvencionesNivel::MostrarSoloObjetivo({a, b, c, nullptr}, b);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(c->ActiveSelf());
  // The second call moves on from b to c: b has to be switched off again and c, hidden by the
  // first call, switched back on.
  ConvencionesNivel::MostrarSoloObjetivo({a, b, c}, c);
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_TRUE(c->ActiveSelf());
}

// Disparar fires the node's own controller only; DispararEnHijos the first controller on the node
// or below it, an inactive child's included. A node without one takes the trigger silently.
TEST_F(ConventionsTest, TriggersReachTheControllerEachStepLooksFor) {
  struct Case {
    const char* what;
    bool propio;  // the node carries a controller
    bool enHijo;  // its child carries one
    bool hijoInactivo;
    // A plain function pointer is enough because the two lambdas below capture nothing; they also
    // fix the argument type to a node pointer.
    void (*disparar)(engine::SceneNode*, std::string_view);
    // Expected trigger state of each controller after the call, compared only when that controller
    // exists.
    bool propioDisparado;
    bool hijoDisparado;
  };
  const auto disparar = [](engine::SceneNode* nodo, std::string_view trigger) {
    ConvencionesNivel::Disparar(nodo, trigger);
  };
  const auto enHijos = [](engine::SceneNode* nodo, std::string_view trigger) {
    ConvencionesNivel::DispararEnHijos(nodo, trigger);
  };
  const Case cases[] = {
      {"no controller, own", false, false, false, disparar, false, false},
      {"no controller, below", false, false, false, enHijos, false, false},
      {"controller on a child, own", false, true, false, disparar, false, false},
      {"controller on a child, below", false, true, false, enHijos, false, true},
      {"controller on an inactive child, below", false, true, true, enHijos, false, true},
      {"own and child's, below: the node's own first", true, true, false, enHijos, true, false},
  };
  const auto fade = engine.Assets().Load<engine::AnimationControllerAsset>("Fade");
  // Both controllers can share the one loaded asset because the trigger flag belongs to the
  // component: the last case expects it set on the node and unset on the child.
  const auto controlador = [&](engine::SceneNode& nodo) {
    auto* animador = nodo.Add<engine::AnimationController>();
    animador->SetController(fade);
    return animador;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneNode& nodo = engine.CreateNode("Estudiante");
    engine::SceneNode& hijo = engine.CreateNode("Malla", &nodo);
    engine::AnimationController* propio = c.propio ? controlador(nodo) : nullptr;
    engine::AnimationController* delHijo = c.enHijo ? controlador(hijo) : nullptr;
    // Deactivated once its controller is in place, so the search from the parent has to look into
    // an inactive child.
    hijo.SetActive(!c.hijoInactivo);
    c.disparar(&nodo, "Fade");
    // With no controller there is nothing to compare, so the first two cases pass as long as the
    // call returns.
    if (propio) EXPECT_EQ(propio->IsTriggerSet("Fade"), c.propioDisparado);
    if (delHijo) EXPECT_EQ(delHijo->IsTriggerSet("Fade"), c.hijoDisparado);
  }
  // Both helpers must accept a null node. The cast gives the null a node type for Disparar.
  ConvencionesNivel::Disparar(static_cast<engine::SceneNode*>(nullptr), "Fade");
  ConvencionesNivel::DispararEnHijos(nullptr, "Fade");
}

TEST_F(ConventionsTest, SideMissionAnnouncementInOrder) {
  engine::SceneNode& entry = engine.CreateNode("Entrada", &Canvas().Node());
  auto* check = entry.Add<engine::Image>();
  // Starts faint, so the later match with white shows that the alpha was changed too, not just the
  // sprite.
  check->color = {1, 1, 1, 0.3f};
  auto* label = engine.CreateNode("Texto", &entry).Add<engine::TextLabel>();
  std::vector<std::string> steps;
  ConvencionesNivel::AnunciarSecundariaCompletada(
      engine::TemplateRef(engine.Assets().Load<engine::NodeTemplate>("Sonidos/Puerta")), [&] {
        // The banner is sampled before the entry is marked. A single element in steps then shows
        // both that the callback ran once and that the banner was already up when it did.
        steps.push_back(Canvas().MisioneSecundariaCompletada->ActiveSelf() ? "banner shown"
                                                                           : "no banner");
        ConvencionesNivel::MarcarEntradaSecundaria(check, "sprites/CheckVerde", label);
      });
  // No frame has run since the call, so the callback cannot have been put off to a later one.
  EXPECT_EQ(steps, (std::vector<std::string>{"banner shown"}));
  EXPECT_EQ(check->sprite, "sprites/CheckVerde");
  EXPECT_EQ(check->color, engine::Color::White());
  EXPECT_EQ(label->color, engine::Color::Green());
  EXPECT_NE(engine.FindNode("Puerta(Clone)"), nullptr) << "the action's sound";
}

TEST_F(ConventionsTest, CutSceneTakesTheHudAndGivesItBack) {
  engine::SceneNode& camera = engine.CreateNode("CameraCinematica");
  engine::SceneNode& letterbox = engine.CreateNode("PanelCinematica");
  // Camera and letterbox start off, the reverse of their cut-scene state; the start call must turn
  // them on while it turns the player and three HUD nodes off.
  camera.SetActive(false);
  letterbox.SetActive(false);
  engine::SceneNode& player = hero->Node();

  ConvencionesNivel::IniciarCinematica(&player, &camera, &letterbox);
  EXPECT_FALSE(player.ActiveSelf());
  EXPECT_FALSE(Canvas().PuntoCentral->ActiveSelf());
  EXPECT_FALSE(Canvas().PanelMisionesSecundarias->ActiveSelf());
  EXPECT_FALSE(Canvas().PanelControles->ActiveSelf());
  EXPECT_TRUE(camera.ActiveSelf());
  EXPECT_TRUE(letterbox.ActiveSelf());

  // Takes the same three nodes as the start call and has to put all six flags back.
  ConvencionesNivel::TerminarCinematica(&player, &camera, &letterbox);
  EXPECT_TRUE(player.ActiveSelf());
  EXPECT_TRUE(Canvas().PuntoCentral->ActiveSelf());
  EXPECT_TRUE(Canvas().PanelMisionesSecundarias->ActiveSelf());
  EXPECT_TRUE(Canvas().PanelControles->ActiveSelf());
  EXPECT_FALSE(camera.ActiveSelf());
  EXPECT_FALSE(letterbox.ActiveSelf());
}

// A cut-scene that hides the hero by itself leaves the on-screen controls nothing to move: they
// step aside until he is back.
TEST_F(ConventionsTest, ControlsStepAsideWhileTheHeroIsAway) {
  // One frame with the hero present gives the baseline; a panel hidden from the start would
  // otherwise pass the later check.
  Frame();
  ASSERT_TRUE(Canvas().PanelControles->ActiveSelf());
  // The node is switched off directly, not through IniciarCinematica, so the panel has to react to
  // the hero's state during the next frame.
  hero->Node().SetActive(false);
  Frame();
  EXPECT_FALSE(Canvas().PanelControles->ActiveSelf());
  hero->Node().SetActive(true);
  Frame();
  EXPECT_TRUE(Canvas().PanelControles->ActiveSelf());
}

TEST_F(ConventionsTest, LeavingRecordsTheSceneThenFades) {
  ConvencionesNivel::CambiarDeEscena("Nivel2");
  EXPECT_EQ(SceneTracker::previousSceneName, "Heroe");
  EXPECT_EQ(FadeScript::fadeScript->UbicacionTeleport, "Nivel2");
}

TEST_F(ConventionsTest, CursorStatesAreSetTogether) {
  // A live reference: the reads below see each change without fetching the state again.
  const engine::InputState& input = engine.System<engine::InputSystem>().State();
  ConvencionesNivel::CapturarCursor(engine);
  EXPECT_FALSE(input.CursorVisible());
  EXPECT_EQ(input.CursorLock(), engine::CursorLockMode::Locked);
  ConvencionesNivel::LiberarCursor(engine);
  EXPECT_TRUE(input.CursorVisible());
  EXPECT_EQ(input.CursorLock(), engine::CursorLockMode::None);
}

TEST_F(ConventionsTest, FreezeMessagesReachWhicheverControllerThePlayerHas) {
  // The flag flips during the call, with no frame in between.
  ConvencionesNivel::CongelarPlayer(&hero->Node());
  EXPECT_TRUE(hero->PlayerCongelado);
  ConvencionesNivel::DescongelarPlayer(&hero->Node());
  EXPECT_FALSE(hero->PlayerCongelado);
  engine::SceneNode& bystander = engine.CreateNode("SinControlador");
  ConvencionesNivel::CongelarPlayer(&bystander);  // ignored
  ConvencionesNivel::CongelarPlayer(nullptr);
}

}  // namespace

namespace {

// The hero template levels include: every component and reference of it loads, and an instance
// on a floor stands, finds its camera and frames itself from behind.
TEST(PlayerTemplate, InstanceStandsAndFindsItsCamera) {
  // There is no fixture here, so the test resets the registry's statics itself before building its
  // engine; static members outlive the engine of an earlier test.
  engine::ClassRegistry::Global().ResetStatics();
  engine::Engine engine(engine::EngineOptions{"content"});
  InstallAllModules(engine);
  engine.CreateNode("Suelo").Add<engine::BoxCollider>()->SetSize({20, 0.2f, 20});
  engine::SceneNode* player =
      engine.Instantiate(*engine.Assets().Load<engine::NodeTemplate>("Player"));
  ASSERT_NE(player, nullptr);
  player->SetPosition({0, 0.5f, 0});
  // One simulated second: the player, placed at 0.5 over a slab 0.2 thick, has time to drop onto
  // it and the camera to take its place.
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60.0);

  auto* hero = player->Get<PlayerBasicoScript>();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->isGrounded);
  ASSERT_TRUE(hero->playerCamera);
  EXPECT_EQ(&hero->playerCamera->Node(), player->FindChild("Camara"));
  // Behind means a smaller z, as the player looks along +z: the camera must be more than 3 units
  // back.
  EXPECT_LT(hero->playerCamera->Node().Position().z, player->Position().z - 3.0f);
  EXPECT_NE(player->FindChild("ZonaInteraccion"), nullptr);

  // Walks forward at its speed (3.5) with W held.
  auto& input = engine.System<engine::InputSystem>();
  const float startZ = player->Position().z;
  for (int i = 0; i < 30; ++i) {
    // Same order as the fixture's Frame: prepare, feed events, run. W goes down once and is not
    // released, so it stays held for all 30 frames.
    input.PrepareFrame(1.0f / 60.0f);
    if (i == 0) input.State().OnKeyDown(engine::Key::W);
    engine.RunFrame(1.0 / 60.0);
  }
  // 30 frames of 1/60 s are 0.5 s, so 3.5 units/s should cover 1.75 units, give or take 0.1.
  EXPECT_NEAR(player->Position().z - startZ, 3.5f * 0.5f, 0.1f);
}

}  // namespace
