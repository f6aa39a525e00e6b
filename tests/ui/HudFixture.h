// A HUD on a 1280 x 720 screen with one pixel per canvas unit, widgets placed by their
// bottom-left corner and size, a recorder script that HUD events call, and pointer helpers that
// feed the UiSystem and run a frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameScript.h"
#include "engine/core/MethodCall.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace engine::testing {

// Records every call a HUD event makes on it, as "Method" or "Method:value".
class UiRecorder : public GameScript {
 public:
  static void Describe(ClassBuilder<UiRecorder>& c);
  void Pulsar() { calls.push_back("Pulsar"); }
  void Valor(float value) { calls.push_back("Valor:" + std::to_string(value)); }
  void Indice(int value) { calls.push_back("Indice:" + std::to_string(value)); }
  std::vector<std::string> calls;
};

class HudTest : public ::testing::Test {
 protected:
  HudTest();

  SceneNode& MakeCanvas(const std::string& name, int sortOrder = 0);
  // A node with a RectLayout covering (x, y, width, height) of its parent, from its bottom-left.
  SceneNode& MakeRect(const std::string& name, SceneNode& parent, Rect area);
  // The same with an Image on it.
  SceneNode& MakeImage(const std::string& name, SceneNode& parent, Rect area);
  MethodCall CallTo(const std::string& method);

  void Down(Vec2 at, int pointer = 0);
  void Move(Vec2 at, int pointer = 0);
  void Up(Vec2 at, int pointer = 0);
  void Tap(Vec2 at, int pointer = 0);
  void Frame();

  Engine engine;
  UiSystem* ui = nullptr;
  UiRecorder* recorder = nullptr;
};

}  // namespace engine::testing
