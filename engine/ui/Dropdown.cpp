/*
 * Keeps a selected index into a list of options, shows the chosen text in a caption label and
 * works out where the open list lies on screen. Clicks toggle the list, while UiSystem is told to
 * open or close it and supplies the pixel geometry. Both the list and its rows are computed afresh
 * on each query, so they follow changes to the options or the screen.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Dropdown::Describe(ClassBuilder<Dropdown>& c) {
  c.Field("Options", &Dropdown::options)
      .Field("Value", &Dropdown::value_)
      .Field("OnValueChanged", &Dropdown::onValueChanged)
      .Field("Interactable", &Dropdown::interactable)
      .Field("Caption", &Dropdown::caption);
}

int Dropdown::Constrain(int value) const {
  // -1 means no selection, and is the only result when options is empty.
  return std::clamp(value, -1, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  int constrained = Constrain(value);
  if (constrained == value_) return;
  // Stored before the event fires, so listeners that read the value see the new one.
  value_ = constrained;
  RefreshShownValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Constrain(value);
}

void Dropdown::RefreshShownValue() {
  // The index is checked again because options may have changed since it was set.
  if (TextLabel* label = caption.Get())
    label->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : "");
}

void Dropdown::Show() {
  if (expanded_ || options.empty()) return;
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) {
    expanded_ = true;
    ui->OpenDropdown(*this);
  }
}

void Dropdown::Hide() {
  if (!expanded_) return;
  // Cleared first, so a Hide call made from within CloseDropdown returns at once.
  expanded_ = false;
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->CloseDropdown(*this);
}

Rect Dropdown::ListPixelRect() const {
  auto* ui = GetEngine().FindSystem<UiSystem>();
  if (!ui) return {};
  const Rect own = ui->PixelRectOf(Node());
  const float screenHeight = ui->ScreenSize().y;
  const float rows = static_cast<float>(options.size());
  // Rows keep the dropdown's height unless the whole list would not fit on the screen.
  const float rowHeight = std::min(own.height, screenHeight / std::max(rows, 1.0f));
  const float height = rowHeight * rows;
  const float below = own.y - height;
  const float above = own.y + own.height;
  // With a 1080 px screen, y 100, height 40 and five options, the list is 200 high; below is -100,
  // so it opens above at 140.
  float bottom;
  if (below >= 0)
    bottom = below;
  else if (above + height <= screenHeight)
    bottom = above;
  else  // neither side has room: as far down as the screen allows, over the dropdown itself
    bottom = std::clamp(below, 0.0f, screenHeight - height);
  return {own.x, bottom, own.width, height};
}

Rect Dropdown::OptionPixelRect(int index) const {
  const Rect list = ListPixelRect();
  const float rowHeight = options.empty() ? 0 : list.height / static_cast<float>(options.size());
  // Row 0 is the top one, so the list reads downwards on whichever side it opens.
  return {list.x, list.y + list.height - rowHeight * static_cast<float>(index + 1), list.width,
          rowHeight};
}

int Dropdown::OptionAt(Vec2 pixel) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (OptionPixelRect(i).Contains(pixel)) return i;
  return -1;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (expanded_)
    Hide();
  else
    Show();
}

}  // namespace engine
