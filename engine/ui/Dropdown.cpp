/*
 * Keeps the chosen index, its caption and the open state of the list, while the UiSystem is told
 * when the list opens and closes. Index changes made through the setters pass through Constrain.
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
  // With three options the range is -1 to 2; with none, both bounds are -1, so the result is -1.
  return std::clamp(value, -1, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  int constrained = Constrain(value);
  // Compared after clamping: with three options and 2 chosen, SetValue(9) becomes 2 again and
  // raises no event.
  if (constrained == value_) return;
  value_ = constrained;
  RefreshShownValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Constrain(value);
}

void Dropdown::RefreshShownValue() {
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
  expanded_ = false;
  if (auto* ui = GetEngine().FindSystem<UiSystem>()) ui->CloseDropdown(*this);
}

Rect Dropdown::OptionPixelRect(int index) const {
  auto* ui = GetEngine().FindSystem<UiSystem>();
  if (!ui) return {};
  Rect own = ui->PixelRectOf(Node());
  // With y pointing up, a dropdown at y 300 and 40 high has row 0 at 260 and row 1 at 220.
  return {own.x, own.y - own.height * static_cast<float>(index + 1), own.width, own.height};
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
