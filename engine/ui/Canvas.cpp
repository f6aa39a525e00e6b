/*
 * Computes a canvas's pixel scale and its size in canvas units, and enters the canvas in the
 * UiSystem while it is attached. Without a UiSystem, attaching and detaching do nothing.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Describe(ClassBuilder<Canvas>& c) {
  c.Field("ScaleMode", &Canvas::scaleMode)
      .Field("ReferenceResolution", &Canvas::referenceResolution)
      .Field("MatchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("ScaleFactor", &Canvas::scaleFactor)
      .Field("SortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFor(Vec2 screen) const {
  // The logarithms below need positive ratios, so an empty screen or reference falls back to the
  // fixed factor. The result stays above zero, which CanvasRectFor relies on when dividing.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1920x1080 reference, a 3840x1080 screen and match 0.5, the logs are 1 and 0, giving
  // 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::CanvasRectFor(Vec2 screen) const {
  float scale = ScaleFor(screen);
  return {0.0f, 0.0f, screen.x / scale, screen.y / scale};
}

void Canvas::OnAttach() {
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDetach() {
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
