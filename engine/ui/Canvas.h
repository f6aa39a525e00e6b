// Canvas is the root of a HUD: the widgets below it are laid out in canvas units and drawn and
// hit-tested over the screen. Canvas units map to pixels by the canvas's scale factor:
//   ConstantPixelSize   scale = ScaleFactor (1: one unit is one pixel)
//   ScaleWithScreenSize the reference resolution is stretched to the screen, matching its width
//                       (MatchWidthOrHeight 0), its height (1) or a blend in between, taken in
//                       log space so a screen twice as wide and half as tall stays at 1 for 0.5.
// Canvases with a higher SortOrder draw on top and are hit first; with equal orders, the one
// created later is on top. A canvas below another canvas is a canvas of its own over the screen.
#pragma once

#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
constexpr auto EnumMembers(CanvasScaleMode) {
  return std::array{std::pair{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                    std::pair{"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}};
}

class Canvas : public Component {
 public:
  static void Describe(ClassBuilder<Canvas>& c);

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize only
  int sortOrder = 0;

  // Pixels per canvas unit on a screen of that size.
  float ScaleFor(Vec2 screenPixels) const;
  // The canvas's own rectangle in canvas units: origin bottom-left, the whole screen.
  Rect CanvasRectFor(Vec2 screenPixels) const;

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

}  // namespace engine
