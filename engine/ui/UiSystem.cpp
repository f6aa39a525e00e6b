/*
 * Lays out the HUD's canvases, builds the draw list and the hit-test order from them, and routes
 * pointer events to widgets. OnPointer only queues; BeginFrame lays everything out and then
 * delivers the queue, and Render lays out again so that drawing shows what changed since. Both
 * lists come from the same walk, back to front, so a hit-test reads its list backwards. pressed_
 * remembers which handler each pointer went down on, and openDropdown_ the one list that gets
 * presses before any graphic.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"

namespace engine {

UiSystem::~UiSystem() {
  // The listener captures this system, so it must not outlive it.
  if (strings_) strings_->RemoveLocaleChangedListener(localeListener_);
}

void UiSystem::BeginFrame() {
  // Texts that name a control follow the device the player last used (the labels refresh).
  if (strings_ && engine_)
    if (auto* input = engine_->FindSystem<InputSystem>())
      strings_->SetControlDevice(DeviceName(input->State().DeviceInUse()));
  UpdateLayout();
  DeliverPointerEvents();
}

void UiSystem::Render() {
  UpdateLayout();
}

void UiSystem::SceneUnloading() {
  pressed_.clear();
  if (auto* dropdown = dynamic_cast<Dropdown*>(openDropdown_.Get())) dropdown->Hide();
  openDropdown_.Reset();
}

// --- layout ---------------------------------------------------------------------------------

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
  std::vector<Canvas*> live;
  live.reserve(canvases_.size());
  for (const Ref<Canvas>& canvas : canvases_)
    if (Canvas* c = canvas.Get(); c && c->IsLive()) live.push_back(c);
  // Stable, so canvases of equal sortOrder keep the order they were added in: orders 1, 0, 0 come
  // out as second, third, first.
  std::stable_sort(live.begin(), live.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return live;
}

void UiSystem::UpdateLayout() {
  hitOrder_.clear();
  drawList_.clear();
  std::vector<Canvas*> canvases = CanvasesInOrder();
  canvasNodes_.clear();
  // Filled for all live canvases before the first LayOut, which skips a child found here;
  // otherwise a canvas below another would be drawn twice.
  for (Canvas* canvas : canvases) canvasNodes_.push_back(&canvas->Node());
  const Rect safe = SafeArea();
  for (Canvas* canvas : canvases) {
    const float scale = canvas->ScaleFor(screen_);
    const Rect safeInCanvas{safe.x / scale, safe.y / scale, safe.width / scale,
                            safe.height / scale};
    LayOut(canvas->Node(), canvas->CanvasRectFor(screen_), safeInCanvas, scale, true);
  }
  // Rows go last to be drawn over every canvas. They have no hit entry: Press asks the dropdown
  // itself first.
  if (auto* dropdown = dynamic_cast<Dropdown*>(openDropdown_.Get()))
    for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
      drawList_.push_back({dropdown->OptionPixelRect(i), nullptr, nullptr, dropdown, i});
}

bool UiSystem::IsCanvasNode(const SceneNode& node) const {
  return std::find(canvasNodes_.begin(), canvasNodes_.end(), &node) != canvasNodes_.end();
}

Rect UiSystem::SafeArea() const {
  const float left = std::clamp(safeInsets_.left, 0.0f, screen_.x);
  const float bottom = std::clamp(safeInsets_.bottom, 0.0f, screen_.y);
  // Right and top get only what left and bottom leave, so the size never goes negative: 100 wide
  // with insets 70 and 50 gives right 30 and width 0.
  const float right = std::clamp(safeInsets_.right, 0.0f, screen_.x - left);
  const float top = std::clamp(safeInsets_.top, 0.0f, screen_.y - bottom);
  return {left, bottom, screen_.x - left - right, screen_.y - bottom - top};
}

namespace {

// The pivot is not compared because it cancels out when the size equals the anchor area's.
bool FillsParent(const RectLayout& layout) {
  return layout.anchorMin == Vec2{0.0f, 0.0f} && layout.anchorMax == Vec2{1.0f, 1.0f} &&
         layout.sizeDelta == Vec2{0.0f, 0.0f} && layout.anchoredPosition == Vec2{0.0f, 0.0f};
}

}  // namespace

// One pass over each node's components: this runs before every pointer event and every drawing.
// A node that fills its parent takes the parent's whole rectangle and hands its children the
// parent's safe part; any other node is placed in the safe part, and all of it is safe.
void UiSystem::LayOut(SceneNode& node, const Rect& parent, const Rect& safeParent, float scale,
                      bool isCanvasRoot) {
  if (!node.ActiveInHierarchy()) return;
  Rect own = parent;
  Rect safe = safeParent;
  // A graphic may stand before the RectLayout among the components, so its rectangle is filled in
  // after the loop, from this index on.
  size_t firstGraphic = hitOrder_.size();
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->IsLive()) hitOrder_.push_back({graphic, {}});
    } else if (auto* layout = dynamic_cast<RectLayout*>(component.get())) {
      if (!isCanvasRoot && !FillsParent(*layout)) own = safe = layout->Resolve(safeParent);
      layout->SetResolved(own, scale);
    }
  }
  Rect pixels{own.x * scale, own.y * scale, own.width * scale, own.height * scale};
  for (size_t i = firstGraphic; i < hitOrder_.size(); ++i) {
    HitEntry& entry = hitOrder_[i];
    entry.pixels = pixels;
    UiDrawItem item{pixels};
    item.image = entry.graphic->AsImage();
    item.label = entry.graphic->AsLabel();
    drawList_.push_back(item);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    SceneNode& child = *node.Child(i);
    if (IsCanvasNode(child)) continue;  // laid out as a canvas of its own
    LayOut(child, own, safe, scale, false);
  }
}

Rect UiSystem::PixelRectOf(const SceneNode& node) const {
  // A node without a layout fills its parent, so the nearest layout above gives its rectangle, as
  // of the last UpdateLayout.
  for (const SceneNode* at = &node; at; at = at->Parent())
    if (auto* layout = at->Get<RectLayout>()) return layout->PixelRect();
  return {0.0f, 0.0f, screen_.x, screen_.y};
}

// --- hit-testing ------------------------------------------------------------------------------

Graphic* UiSystem::GraphicAt(Vec2 pixel) const {
  for (auto it = hitOrder_.rbegin(); it != hitOrder_.rend(); ++it) {
    Graphic* graphic = it->graphic.Get();
    if (graphic && graphic->raycastTarget && it->pixels.Contains(pixel)) return graphic;
  }
  return nullptr;
}

PointerHandler* UiSystem::AsHandler(Component* component) {
  auto* handler = dynamic_cast<PointerHandler*>(component);
  return handler && component->IsLive() ? handler : nullptr;
}

PointerHandler* UiSystem::HandlerFor(const Graphic& graphic) {
  for (SceneNode* node = &graphic.Node(); node; node = node->Parent()) {
    // The first live handler decides, even by refusing: a button that is not interactable is not
    // passed over in favour of one further up.
    for (const auto& component : node->Components())
      if (PointerHandler* handler = AsHandler(component.get()))
        return handler->AcceptsPointer() ? handler : nullptr;
    if (node->Get<Canvas>()) break;
  }
  return nullptr;
}

PointerHandler* UiSystem::HandlerAt(Vec2 pixel) const {
  Graphic* graphic = GraphicAt(pixel);
  return graphic ? HandlerFor(*graphic) : nullptr;
}

// --- routing ----------------------------------------------------------------------------------

void UiSystem::OnPointer(const PointerEvent& event) {
  pending_.push_back(event);
}

void UiSystem::DeliverPointerEvents() {
  std::vector<PointerEvent> events;
  // Events fed by a widget's call land in pending_ and wait for the next delivery, leaving this
  // loop's list alone.
  events.swap(pending_);
  for (const PointerEvent& event : events) {
    // A widget's call may have shown, hidden or moved parts of the HUD.
    UpdateLayout();
    Deliver(event);
  }
}

void UiSystem::Deliver(const PointerEvent& event) {
  auto pressed = pressed_.find(event.pointerId);
  PointerHandler* holder =
      pressed == pressed_.end() ? nullptr : AsHandler(pressed->second.handler.Get());
  // The interceptor sees each event first. When it takes one, the widget held by that pointer gets
  // OnPointerUp but no click, and the press is forgotten.
  if (interceptor_ && interceptor_(event)) {
    pressed_.erase(event.pointerId);
    if (holder) holder->OnPointerUp(event);
    return;
  }
  switch (event.phase) {
    case PointerPhase::Down:
      if (holder) holder->OnPointerUp(event);  // its lift was never seen
      pressed_.erase(event.pointerId);
      Press(event);
      break;
    case PointerPhase::Move:
      if (holder) holder->OnPointerDrag(event);
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      pressed_.erase(event.pointerId);
      if (!holder) break;
      holder->OnPointerUp(event);
      // Asked after OnPointerUp, so a widget that was switched off there gets no click. Cancel
      // never clicks.
      if (event.phase == PointerPhase::Up && HandlerAt(event.position) == holder &&
          holder->AcceptsPointer())
        holder->OnPointerClick(event);
      break;
  }
}

void UiSystem::Press(const PointerEvent& event) {
  if (DeliverToOpenDropdown(event)) return;
  Graphic* graphic = GraphicAt(event.position);
  if (!graphic) return;
  PointerHandler* handler = HandlerFor(*graphic);
  if (!handler) return;
  // Recorded before the call, so that a widget which goes dead inside OnPointerDown can still drop
  // the press through CancelPressesOf.
  pressed_[event.pointerId].handler = dynamic_cast<Component*>(handler);
  handler->OnPointerDown(event);
}

bool UiSystem::DeliverToOpenDropdown(const PointerEvent& event) {
  auto* dropdown = dynamic_cast<Dropdown*>(openDropdown_.Get());
  if (!dropdown) return false;
  int row = dropdown->OptionAt(event.position);
  // Closed before SetValue notifies, so a list that a listener opens stays open.
  dropdown->Hide();
  if (row >= 0) dropdown->SetValue(row);
  // A press beside the rows is used up too. No handler is recorded for it, so its lift gives no
  // click that could open the list again.
  return true;
}

// Works the widget directly, past the interceptor, the hit-test and pressed_. Only a handler on
// the node itself counts, not one on an ancestor.
bool UiSystem::PressByPath(std::string_view path) {
  SceneNode* node = engine_ ? engine_->FindNode(path) : nullptr;
  if (!node) {
    log::Warning("no HUD node at " + std::string(path) + " to press");
    return false;
  }
  PointerHandler* handler = nullptr;
  for (const auto& component : node->Components())
    if ((handler = AsHandler(component.get()))) break;
  if (!handler || !handler->AcceptsPointer()) {
    log::Warning("nothing to press on " + node->Path());
    return false;
  }
  UpdateLayout();
  Rect area = PixelRectOf(*node);
  // The press falls on the middle, so a slider from 0 to 10 is set to 5. Id -2 differs from the
  // mouse's -1.
  PointerEvent event{
      -2, {area.x + area.width * 0.5f, area.y + area.height * 0.5f}, PointerPhase::Down};
  handler->OnPointerDown(event);
  event.phase = PointerPhase::Up;
  handler->OnPointerUp(event);
  handler->OnPointerClick(event);
  return true;
}

// --- registration -----------------------------------------------------------------------------

void UiSystem::AddCanvas(Canvas& canvas) {
  canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

void UiSystem::CancelPressesOf(const Component& handler) {
  // No OnPointerUp is sent, and the pointer's later moves and lift find no handler, so the widget
  // must reset its own state.
  std::erase_if(pressed_,
                [&handler](const auto& entry) { return entry.second.handler.Get() == &handler; });
}

void UiSystem::OpenDropdown(Dropdown& dropdown) {
  if (auto* open = dynamic_cast<Dropdown*>(openDropdown_.Get()); open && open != &dropdown)
    open->Hide();
  openDropdown_ = &dropdown;
}

void UiSystem::CloseDropdown(Dropdown& dropdown) {
  // A dropdown that is not the recorded one must not clear the record of another that is open.
  if (openDropdown_.Get() == &dropdown) openDropdown_.Reset();
}

// --- localisation -----------------------------------------------------------------------------

void UiSystem::SetLocalizedStrings(LocalizedStrings* strings) {
  // The old table must stop calling this system before it is forgotten. Null just unhooks: labels
  // keep their last text.
  if (strings_) strings_->RemoveLocaleChangedListener(localeListener_);
  strings_ = strings;
  if (strings_ && engine_)
    localeListener_ =
        strings_->AddLocaleChangedListener([this](const Locale&) { RefreshLocalizedLabels(); });
  RefreshLocalizedLabels();
}

void UiSystem::RefreshLocalizedLabels() {
  if (!engine_ || !strings_) return;
  for (TextLabel* label : engine_->FindAllComponents<TextLabel>(true))
    label->RefreshLocalizedText();
}

}  // namespace engine
