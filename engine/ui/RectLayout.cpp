/*
 * Places a rectangle inside its parent from anchors, pivot, offset and size, and stores a resolved
 * rectangle in both canvas units and pixels.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void RectLayout::Describe(ClassBuilder<RectLayout>& c) {
  c.Field("AnchorMin", &RectLayout::anchorMin)
      .Field("AnchorMax", &RectLayout::anchorMax)
      .Field("Pivot", &RectLayout::pivot)
      .Field("AnchoredPosition", &RectLayout::anchoredPosition)
      .Field("SizeDelta", &RectLayout::sizeDelta);
}

Rect RectLayout::Resolve(const Rect& parent) const {
  Vec2 parentMin{parent.x, parent.y};
  Vec2 parentSize{parent.width, parent.height};
  Vec2 areaMin = parentMin + parentSize * anchorMin;
  Vec2 areaSize = parentSize * (anchorMax - anchorMin);
  Vec2 size = areaSize + sizeDelta;
  // In a 1000x500 parent at the origin, with anchors and pivot at 0.5, no offset and sizeDelta
  // (200, 100), the minimum corner is (500 - 100, 250 - 50) = (400, 200).
  Vec2 min = areaMin + areaSize * pivot + anchoredPosition - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

void RectLayout::SetResolved(const Rect& canvasRect, float scale) {
  canvasRect_ = canvasRect;
  pixelRect_ = {canvasRect.x * scale, canvasRect.y * scale, canvasRect.width * scale,
                canvasRect.height * scale};
}

}  // namespace engine
