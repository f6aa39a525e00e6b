// The hero test scene (tests/data/hero/scenes/Heroe.scene.json) loaded into an engine with every
// module, driven frame by frame with input fed the way the platform feeds it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/InputState.h"

// A level-style zone for the test scene: a lamp and a radio side by side (the radio keeps its
// flag after acting and opens the narration panel), a neighbour who opens the speech bubble, and
// any door by tag. Each action appends the object's name to the log.
class ZonaPruebaHeroe : public ZonaInteraccion {
 public:
  static std::vector<std::string> acciones;

  bool PlayerEnLampara = false;
  bool PlayerEnRadio = false;
  bool PlayerEnPuerta = false;
  bool PlayerEnVecino = false;
  engine::Ref<engine::SceneNode> Lampara;
  engine::Ref<engine::SceneNode> Puerta;
  engine::Ref<engine::SceneNode> ComoPrenderLampara;
  engine::Ref<engine::SceneNode> ComoPrenderRadio;
  engine::Ref<engine::SceneNode> ComoUsarPuerta;
  engine::Ref<engine::SceneNode> ComoHablarVecino;
  engine::Ref<engine::SceneNode> PanelRadio;
  engine::Ref<engine::SceneNode> BurbujaVecino;

  using ZonaInteraccion::CongelarPlayerDesdeZona;
  using ZonaInteraccion::DescongelarPlayerDesdeZona;

  static void Describe(engine::ClassBuilder<ZonaPruebaHeroe>& c);

 protected:
  void DeclararObjetos() override;
};

// Every engine module, those the app does not install yet included; data files go to the
// test's scratch folder.
void InstallAllModules(engine::Engine& engine);

class HeroTest : public ::testing::Test {
 protected:
  HeroTest();

  // One frame: the input frame is prepared, events are fed, then the engine runs it.
  void Frame(const std::function<void(engine::InputState&)>& events = {});
  void Frames(int count);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Pushes the HUD joystick from its centre by a fraction of its half size (+ up = forward).
  void PushJoystick(engine::Vec2 tilt);
  void ReleaseJoystick();
  void PlaceHero(engine::Vec3 position);
  engine::SceneNode& Node(const std::string& path);
  int CountClones(engine::SceneNode& parent, const std::string& templateName) const;

  engine::Engine engine;
  engine::Ref<PlayerBasicoScript> hero;
  engine::Ref<ZonaPruebaHeroe> zone;
};
