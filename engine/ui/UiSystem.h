// UiSystem runs the HUD: it lays out every canvas, routes pointer events to widgets, keeps the
// draw list the renderer paints, and binds labels to the game's string tables.
//
// Frame: in BeginFrame it lays the canvases out and delivers the pointer events fed since the
// last frame, in the order they came; in Render it lays out again so the draw list shows this
// frame's changes. Neither depends on the time scale: the HUD answers while the game is paused.
//
// Routing: the pointer events of the platform (or of a test) arrive through OnPointer. A pointer
// going down is hit-tested front to back: canvases by SortOrder (equal: later created on top),
// inside a canvas later nodes in depth-first order (later siblings, then children over their
// parent) on top. The first live raycast-target graphic under the pointer wins and its handler
// (PointerHandler.h) gets the pointer until it lifts. An open dropdown list takes the next press
// wherever it lands. Routing filters nothing: scripts still see every touch, click and key.
//
// Localised labels follow the string tables' locale and, for texts that name a control, the
// input's device in use, which BeginFrame hands to the strings before the frame's pointer events.
//
// Screen: the size in pixels the canvases scale to (default 1280 x 720); the platform sets it.
//
// Safe area: the part of the screen a notch, a camera hole or rounded corners leave whole, as
// insets in pixels from each edge (none by default); the platform sets it. Nodes anchored to the
// canvas (or to anything laid out in it) are placed inside the safe area; a node that fills its
// parent exactly (stretch anchors, no offsets, or no RectLayout) still reaches the screen's edges,
// so backdrops and dimmers cover the whole screen while what is anchored inside them stays safe.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Canvas;
class Component;
class Dropdown;
class Engine;
class Graphic;
class Image;
class LocalizedStrings;
class PointerHandler;
class SceneNode;
class TextLabel;

// One thing to paint, in painting order: an image, a label, or row optionIndex of an open
// dropdown list (which shows dropdown->options[optionIndex]).
// Insets in pixels from each edge of the screen.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

struct UiDrawItem {
  Rect pixels;
  const Image* image = nullptr;
  const TextLabel* label = nullptr;
  const Dropdown* dropdown = nullptr;
  int optionIndex = -1;
};

class UiSystem final : public EngineSystem, public PointerEventSink {
 public:
  UiSystem() = default;
  ~UiSystem() override;

  int Order() const override { return 50; }
  void Installed(Engine& engine) override { engine_ = &engine; }
  void BeginFrame() override;
  void Render() override;
  void SceneUnloading() override;

  // --- screen and layout
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  Vec2 ScreenSize() const { return screen_; }
  void SetSafeAreaInsets(const ScreenInsets& insets) { safeInsets_ = insets; }
  const ScreenInsets& SafeAreaInsets() const { return safeInsets_; }
  // The safe area in pixels from the screen's bottom-left corner.
  Rect SafeArea() const;
  // Resolves every live RectLayout and rebuilds the draw list.
  void UpdateLayout();
  // The pixel rectangle of a HUD node as of the last layout: its own RectLayout's, or the
  // nearest ancestor's (a node without one fills its parent), or the whole screen.
  Rect PixelRectOf(const SceneNode& node) const;
  const std::vector<UiDrawItem>& DrawList() const { return drawList_; }

  // --- pointers
  void OnPointer(const PointerEvent& event) override;  // queued until the next BeginFrame
  // Delivers the queued events now (BeginFrame does this).
  void DeliverPointerEvents();
  // The front-most live raycast-target graphic under a pixel, as of the last layout.
  Graphic* GraphicAt(Vec2 pixel) const;
  // The handler that a press at the pixel would reach, or nullptr (nothing hit, or blocked).
  PointerHandler* HandlerAt(Vec2 pixel) const;
  // Something drawn over the whole HUD (a full-screen advert) may take pointer events first:
  // when the interceptor returns true the event goes no further, and a widget holding that
  // pointer is released without a click. One interceptor; an empty function removes it.
  using PointerInterceptor = std::function<bool(const PointerEvent&)>;
  void SetPointerInterceptor(PointerInterceptor interceptor) {
    interceptor_ = std::move(interceptor);
  }
  // Presses and releases the widget on the node at that path ("/Canvas/Pausa") as a tap at its
  // centre would, whatever covers it. False (with a warning) when there is no such node, it has
  // no widget, or the widget is not interactable.
  bool PressByPath(std::string_view path);

  // --- localised labels: the strings must outlive their use here (or be unset first).
  void SetLocalizedStrings(LocalizedStrings* strings);
  const LocalizedStrings* Strings() const { return strings_; }
  void RefreshLocalizedLabels();

  // --- called by the widgets themselves
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // A widget that stops being live drops the pointers it holds: their moves and lift no longer
  // reach it, even if it is live again before they come.
  void CancelPressesOf(const Component& handler);
  void OpenDropdown(Dropdown& dropdown);
  void CloseDropdown(Dropdown& dropdown);

 private:
  // A graphic destroyed since the last layout reads as none, so a hit test between layouts
  // never reaches a HUD part that is gone.
  struct HitEntry {
    Ref<Graphic> graphic;
    Rect pixels;
  };
  struct PressedPointer {
    Ref<Component> handler;
  };

  void LayOut(SceneNode& node, const Rect& parent, const Rect& safeParent, float scale,
              bool isCanvasRoot);
  bool IsCanvasNode(const SceneNode& node) const;
  std::vector<Canvas*> CanvasesInOrder() const;
  void Deliver(const PointerEvent& event);
  void Press(const PointerEvent& event);
  bool DeliverToOpenDropdown(const PointerEvent& event);
  static PointerHandler* HandlerFor(const Graphic& graphic);
  static PointerHandler* AsHandler(Component* component);

  Engine* engine_ = nullptr;
  Vec2 screen_{1280.0f, 720.0f};
  ScreenInsets safeInsets_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<const SceneNode*> canvasNodes_;  // live canvases' nodes, as of the last layout
  std::vector<HitEntry> hitOrder_;             // back to front
  std::vector<UiDrawItem> drawList_;
  std::vector<PointerEvent> pending_;
  std::map<int, PressedPointer> pressed_;
  Ref<Component> openDropdown_;
  PointerInterceptor interceptor_;
  LocalizedStrings* strings_ = nullptr;
  uint64_t localeListener_ = 0;
};

}  // namespace engine
