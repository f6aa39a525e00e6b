// The first-person test scene (tests/data/firstperson/scenes/PruebaFPS.scene.json, on the game's
// own content) loaded into an engine with every module, under a scene name of the test's choice
// (the guns and the weapon manager act on the level's name), driven frame by frame with input
// fed the way the platform feeds it. The target in front of the hero gets a BlancoPrueba.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "AssetsExternos/FirstPerson/WeaponRanged.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/InputState.h"
#include "tests/firstperson/BlancoPrueba.h"

class FirstPersonTest : public ::testing::Test {
 protected:
  explicit FirstPersonTest(const std::string& sceneName = "PruebaFPS");

  using Events = std::function<void(engine::InputState&)>;
  // One frame: the input frame is prepared, events are fed, then the engine runs it.
  void Frame(const Events& events = {});
  void Frames(int count, const Events& eachFrame = {});
  void Seconds(double seconds, const Events& eachFrame = {});
  void KeyDown(engine::Key key);
  void KeyUp(engine::Key key);
  void TapKey(engine::Key key);
  void Click(engine::MouseButton button);
  // Turns the view to a yaw and pitch (degrees) and lets the camera settle there.
  void LookAt(float yaw, float pitch);
  // The gun shown now.
  WeaponRanged& Gun();
  engine::SceneNode& Node(const std::string& path);
  int CountClones(const engine::SceneNode& parent, const std::string& templateName) const;
  engine::Vec3 HeroPosition() const { return hero->Node().Position(); }
  engine::InputState& Input();

  engine::Engine engine;
  engine::Ref<FPSController> hero;
  engine::Ref<BlancoPrueba> target;
};
