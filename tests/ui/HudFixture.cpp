/*
 * Sets up the engine, screen and recorder for HUD tests and builds widgets whose rectangles can be
 * used directly as pointer positions. Pointer helpers pass events to the UiSystem and then run a
 * frame, so a test can check the recorder right after the call.
 */
#include "tests/ui/HudFixture.h"

#include "engine/core/ClassBuilder.h"

namespace engine::testing {

// Ties each name to its method; the names match the strings that tests pass to CallTo.
void UiRecorder::Describe(ClassBuilder<UiRecorder>& c) {
  c.Method("Pulsar", &UiRecorder::Pulsar)
      .Method("Valor", &UiRecorder::Valor)
      .Method("Indice", &UiRecorder::Indice);
}
REGISTER_CLASS(UiRecorder)

HudTest::HudTest() : engine(EngineOptions{"tests/data/ui"}) {
  InstallUi(engine);
  ui = &engine.System<UiSystem>();
  ui->SetScreenSize({1280.0f, 720.0f});
  recorder = engine.CreateNode("Recorder").Add<UiRecorder>();
}

SceneNode& HudTest::MakeCanvas(const std::string& name, int sortOrder) {
  SceneNode& node = engine.CreateNode(name);
  Canvas* canvas = node.Add<Canvas>();
  // Keeps one canvas unit equal to one pixel.
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas->sortOrder = sortOrder;
  return node;
}

SceneNode& HudTest::MakeRect(const std::string& name, SceneNode& parent, Rect area) {
  SceneNode& node = engine.CreateNode(name, &parent);
  RectLayout* layout = node.Add<RectLayout>();
  // With anchors and pivot at one corner, position and size are absolute: {100, 50, 200, 40} spans
  // x 100 to 300 and y 50 to 90.
  layout->anchorMin = layout->anchorMax = layout->pivot = {0.0f, 0.0f};
  layout->anchoredPosition = {area.x, area.y};
  layout->sizeDelta = {area.width, area.height};
  return node;
}

SceneNode& HudTest::MakeImage(const std::string& name, SceneNode& parent, Rect area) {
  SceneNode& node = MakeRect(name, parent, area);
  node.Add<Image>();
  return node;
}

MethodCall HudTest::CallTo(const std::string& method) {
  return MethodCall{&recorder->Node(), method, {}};
}

void HudTest::Down(Vec2 at, int pointer) {
  ui->OnPointer({pointer, at, PointerPhase::Down});
  Frame();
}
void HudTest::Move(Vec2 at, int pointer) {
  ui->OnPointer({pointer, at, PointerPhase::Move});
  Frame();
}
void HudTest::Up(Vec2 at, int pointer) {
  ui->OnPointer({pointer, at, PointerPhase::Up});
  Frame();
}
void HudTest::Tap(Vec2 at, int pointer) {
  // Both phases arrive before a single frame, whereas Down followed by Up runs two.
  ui->OnPointer({pointer, at, PointerPhase::Down});
  ui->OnPointer({pointer, at, PointerPhase::Up});
  Frame();
}
void HudTest::Frame() {
  engine.RunFrame(1.0 / 60.0);
}

}  // namespace engine::testing
