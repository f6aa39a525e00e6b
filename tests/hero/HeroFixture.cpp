/*
 * Builds the engine that the hero tests share and drives it by hand. HeroTest resets the statics,
 * installs the modules, loads the scene, picks up the hero and the zone, and runs five frames.
 * After that, time moves when a test calls Frame, which Frames and the joystick and placement
 * helpers are built on. ZonaPruebaHeroe declares its objects to the base zone and logs each action
 * in a static list that outlives any one engine.
 */
#include "tests/hero/HeroFixture.h"

#include <cstdlib>

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "app/EngineModules.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiSystem.h"

std::vector<std::string> ZonaPruebaHeroe::acciones;

// Each entry ties an object's name or tag to its flag, the notice to show and the action to run.
// The notices are lambdas, so each reference is read when it is needed and not when it is
// declared.
void ZonaPruebaHeroe::DeclararObjetos() {
  ReconocerNombre("Lampara", PlayerEnLampara)
      .Nodo(Lampara)
      .Aviso([this] { return ComoPrenderLampara.Get(); })
      .Accion([] { acciones.push_back("Lampara"); });
  ReconocerNombre("Radio", PlayerEnRadio)
      .Aviso([this] { return ComoPrenderRadio.Get(); })
      .Accion([this] {
        acciones.push_back("Radio");
        ConvencionesNivel::Mostrar(PanelRadio);
      })
      .MantenerBandera();
  ReconocerNombre("Vecino", PlayerEnVecino)
      .Aviso([this] { return ComoHablarVecino.Get(); })
      .Accion([this] {
        acciones.push_back("Vecino");
        ConvencionesNivel::Mostrar(BurbujaVecino);
      });
  ReconocerEtiqueta("Puerta", PlayerEnPuerta)
      .Nodo(Puerta)
      .Aviso([this] { return ComoUsarPuerta.Get(); })
      .Accion([] { acciones.push_back("Puerta"); });
}

void ZonaPruebaHeroe::Describe(engine::ClassBuilder<ZonaPruebaHeroe>& c) {
  c.Static("acciones", &ZonaPruebaHeroe::acciones)
      .Field("PlayerEnLampara", &ZonaPruebaHeroe::PlayerEnLampara)
      .Field("PlayerEnRadio", &ZonaPruebaHeroe::PlayerEnRadio)
      .Field("PlayerEnPuerta", &ZonaPruebaHeroe::PlayerEnPuerta)
      .Field("PlayerEnVecino", &ZonaPruebaHeroe::PlayerEnVecino)
      .Field("ComoPrenderLampara", &ZonaPruebaHeroe::ComoPrenderLampara)
      .Field("ComoPrenderRadio", &ZonaPruebaHeroe::ComoPrenderRadio)
      .Field("ComoUsarPuerta", &ZonaPruebaHeroe::ComoUsarPuerta)
      .Field("ComoHablarVecino", &ZonaPruebaHeroe::ComoHablarVecino)
      .Field("PanelRadio", &ZonaPruebaHeroe::PanelRadio)
      .Field("BurbujaVecino", &ZonaPruebaHeroe::BurbujaVecino);
  DescribirPulsar(c);
}

REGISTER_CLASS(ZonaPruebaHeroe)

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr engine::Vec2 kJoystickCentre{150.0f, 150.0f};
constexpr float kJoystickHalfSize = 100.0f;
}  // namespace

void InstallAllModules(engine::Engine& engine) {
  const char* dataDir = std::getenv("GAME_DATA_DIR");
  app::InstallEngineModules(engine, dataDir ? dataDir : "build/test-data/hero_tests");
  // Each guard skips a module that the app's own installer has already added, so none is installed
  // twice.
  if (!engine.FindSystem<engine::PhysicsWorld>()) engine::InstallPhysics(engine);
  if (!engine.FindSystem<engine::AnimationSystem>()) engine::InstallAnimation(engine);
  if (!engine.FindSystem<engine::AudioSystem>()) engine::InstallAudio(engine);
}

HeroTest::HeroTest() : engine(engine::EngineOptions{"tests/data/hero"}) {
  // Statics such as the hero singleton and the action log outlive a test, so they are cleared
  // before the new scene is loaded.
  engine::ClassRegistry::Global().ResetStatics();
  InstallAllModules(engine);
  engine.System<engine::UiSystem>().SetScreenSize({1280.0f, 720.0f});
  if (!engine.LoadSceneFileNow("tests/data/hero/scenes/Heroe.scene.json", "Heroe"))
    ADD_FAILURE() << "the hero scene did not load";
  hero = PlayerBasicoScript::playerBasicoScript;
  if (engine::SceneNode* zoneNode = engine.FindNode("/Player/ZonaInteraccion"))
    zone = zoneNode->Get<ZonaPruebaHeroe>();
  Frames(5);  // begun, settled on the floor
}

void HeroTest::Frame(const std::function<void(engine::InputState&)>& events) {
  auto& input = engine.System<engine::InputSystem>();
  input.PrepareFrame(static_cast<float>(kFrame));
  // Events must be fed between these two calls: PrepareFrame starts a new input frame, and
  // RunFrame acts on what it then holds.
  if (events) events(input.State());
  engine.RunFrame(kFrame);
}

void HeroTest::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void HeroTest::PushJoystick(engine::Vec2 tilt) {
  auto& ui = engine.System<engine::UiSystem>();
  ui.OnPointer({7, kJoystickCentre, engine::PointerPhase::Down});
  // The finger stays down until ReleaseJoystick lifts the same id, 7. An upward tilt of 0.2 moves
  // it 0.2 × 100 = 20 units, from y 150 to 170.
  ui.OnPointer({7, kJoystickCentre + tilt * kJoystickHalfSize, engine::PointerPhase::Move});
  Frame();
}

void HeroTest::ReleaseJoystick() {
  engine.System<engine::UiSystem>().OnPointer({7, kJoystickCentre, engine::PointerPhase::Up});
  Frame();
}

void HeroTest::PlaceHero(engine::Vec3 position) {
  hero->Node().SetPosition(position);
  Frames(3);
}

engine::SceneNode& HeroTest::Node(const std::string& path) {
  engine::SceneNode* node = engine.FindNode(path, true);
  // Throwing ends the test with the missing path named, instead of dereferencing null.
  if (!node) throw std::runtime_error("no node " + path);
  return *node;
}

int HeroTest::CountClones(engine::SceneNode& parent, const std::string& templateName) const {
  int count = 0;
  // A clone waiting to be destroyed can still be a child, so it is left out; sounds that have just
  // been silenced then count as 0.
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    if (parent.Child(i)->Name() == templateName + "(Clone)" &&
        !parent.Child(i)->IsDestroyRequested())
      ++count;
  return count;
}
