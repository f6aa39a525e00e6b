// A HUD of 200 widgets (20 panels of 9 buttons with labels, plus a joystick, sliders and a
// full-screen overlay) laid out and hit-tested as a frame does: the budget is 1 ms per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Callers pass either equal anchors with a full size, such as the joystick's 300 by 300, or
// anchors that span an area with a size of zero or a negative inset.
RectLayout& Place(SceneNode& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
  RectLayout* layout = node.Add<RectLayout>();
  layout->anchorMin = anchorMin;
  layout->anchorMax = anchorMax;
  layout->anchoredPosition = position;
  layout->sizeDelta = size;
  return *layout;
}

// Builds the whole widget tree once, so that the benchmarks time work on a finished HUD. ui is
// borrowed from engine and must not be used after it.
struct Hud {
  Hud() : engine(EngineOptions{"content"}) {
    InstallUi(engine);
    ui = &engine.System<UiSystem>();
    // No window is created here, so the screen size is given by hand.
    ui->SetScreenSize({2340.0f, 1080.0f});
    SceneNode& root = engine.CreateNode("Canvas");
    root.Add<Canvas>()->matchWidthOrHeight = 1.0f;
    for (int panel = 0; panel < 20; ++panel) {
      SceneNode& box = engine.CreateNode("Panel" + std::to_string(panel), &root);
      // Five columns by four rows: panel 7 is column 2, row 1, with anchors from (0.10, 0.25) to
      // (0.30, 0.50).
      Place(box, {0.05f * static_cast<float>(panel % 5), 0.25f * static_cast<float>(panel / 5)},
            {0.05f * static_cast<float>(panel % 5) + 0.2f,
             0.25f * static_cast<float>(panel / 5) + 0.25f},
            {0, 0}, {-10, -10});
      box.Add<Image>()->raycastTarget = false;
      for (int i = 0; i < 9; ++i) {
        SceneNode& button = engine.CreateNode("Button" + std::to_string(i), &box);
        Place(button, {0.1f * static_cast<float>(i), 0.1f},
              {0.1f * static_cast<float>(i) + 0.1f, 0.9f}, {0, 0}, {0, 0});
        button.Add<Image>();
        button.Add<Button>();
        // Buttons 0, 3 and 6 get a label, 60 in all. With 20 panels, 180 buttons, the joystick,
        // three sliders and the overlay, the canvas has 265 nodes below it.
        if (i % 3 == 0) {
          SceneNode& label = engine.CreateNode("Label", &button);
          Place(label, {0, 0}, {1, 1}, {0, 0}, {0, 0});
          label.Add<TextLabel>()->SetText("<b>" + std::to_string(i) + "</b> balas");
        }
      }
    }
    SceneNode& stick = engine.CreateNode("Joystick", &root);
    Place(stick, {0, 0}, {0, 0}, {200, 200}, {300, 300});
    stick.Add<Image>();
    stick.Add<OnScreenJoystick>();
    for (int i = 0; i < 3; ++i) {
      SceneNode& slider = engine.CreateNode("Slider" + std::to_string(i), &root);
      Place(slider, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60.0f * static_cast<float>(i)}, {400, 40});
      slider.Add<Image>();
      slider.Add<Slider>();
    }
    SceneNode& overlay = engine.CreateNode("Brillo", &root);
    Place(overlay, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* dim = overlay.Add<Image>();
    // The overlay covers the whole screen, so it must not take the hits meant for the widgets
    // under it.
    dim->raycastTarget = false;
    dim->color = Color::Black().WithAlpha(0.2f);
  }
  Engine engine;
  UiSystem* ui = nullptr;
};

void BM_HudLayoutAndHitTest(benchmark::State& state) {
  Hud hud;
  int handlers = 0;
  for (auto _ : state) {
    // Layout comes first so that the hit tests use this iteration's rectangles.
    hud.ui->UpdateLayout();
    for (int i = 0; i < 10; ++i) {
      // Ten points along the screen's diagonal, from (17, 9) to (2123, 981), all inside 2340 by
      // 1080.
      Vec2 at{234.0f * static_cast<float>(i) + 17.0f, 108.0f * static_cast<float>(i) + 9.0f};
      handlers += hud.ui->HandlerAt(at) != nullptr;
    }
    benchmark::DoNotOptimize(handlers);
  }
  // Counts the items in the draw list, not the nodes created.
  state.counters["widgets"] = static_cast<double>(hud.ui->DrawList().size());
}
BENCHMARK(BM_HudLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// A whole HUD frame: the system's own layout, pointer delivery and layout again for drawing.
void BM_HudFrameWithTouches(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) {
    // Pointer 0 goes down, moves and lifts before the frame begins, so no press is left held for
    // the next iteration.
    hud.ui->OnPointer({0, {350, 350}, PointerPhase::Down});
    hud.ui->OnPointer({0, {360, 380}, PointerPhase::Move});
    hud.ui->OnPointer({0, {360, 380}, PointerPhase::Up});
    hud.ui->BeginFrame();
    hud.ui->Render();
  }
}
BENCHMARK(BM_HudFrameWithTouches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
