// Dropdown chooses one of its Options. A click opens the option list (rows of the dropdown's
// height stacked below it, drawn over everything); pressing a row chooses it and closes the
// list, pressing anywhere else just closes it. The list always lies wholly on the screen: where
// there is no room below it opens above, and where neither side has room it is moved (and, if
// taller than the screen, its rows made thinner) until every option can be pressed. Value is the
// chosen index, or -1 for none. OnValueChanged gets the new index when it really changes;
// SetValueWithoutNotify changes it silently. RefreshShownValue writes the chosen option into the
// Caption label (SetValue does so itself; after SetValueWithoutNotify or a change of Options call
// it).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class ClassBuilder;

class Dropdown : public Component, public PointerHandler {
 public:
  static void Describe(ClassBuilder<Dropdown>& c);

  std::vector<std::string> options;
  UiEvent<int> onValueChanged;
  bool interactable = true;
  Ref<TextLabel> caption;

  int Value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  // --- the open option list
  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // The whole open list in pixels, row i of it (row 0 on top), and the row under a point (-1
  // for none).
  Rect ListPixelRect() const;
  Rect OptionPixelRect(int index) const;
  int OptionAt(Vec2 pixel) const;

  bool AcceptsPointer() const override { return interactable && IsLive(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int Constrain(int value) const;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
