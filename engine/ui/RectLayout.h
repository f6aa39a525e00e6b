// RectLayout places a HUD node inside its parent's rectangle (the canvas for a canvas's
// children). Anchors are fractions of the parent rectangle: AnchorMin and AnchorMax give the
// corners of the anchor area (equal anchors: a point; apart: stretch). The node's size is the
// anchor area's size plus SizeDelta; its Pivot (fraction of its own size) sits at the anchor
// area's pivot point plus AnchoredPosition. Canvas units, origin bottom-left, y up.
//
//   anchor area = parent.min + parent.size * [AnchorMin, AnchorMax]
//   size        = anchor area size + SizeDelta
//   rect.min    = anchor area.min + anchor area size * Pivot + AnchoredPosition - size * Pivot
//
// The HUD system resolves every live layout each frame (before routing pointer events and again
// before drawing); CanvasRect() and PixelRect() read the last resolved rectangle. A HUD node
// without a RectLayout fills its parent's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;

class RectLayout : public Component {
 public:
  static void Describe(ClassBuilder<RectLayout>& c);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The rectangle this layout takes inside a parent rectangle.
  Rect Resolve(const Rect& parent) const;

  const Rect& CanvasRect() const { return canvasRect_; }
  const Rect& PixelRect() const { return pixelRect_; }
  void SetResolved(const Rect& canvasRect, float scale);

 private:
  Rect canvasRect_;
  Rect pixelRect_;
};

}  // namespace engine
