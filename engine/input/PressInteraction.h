#pragma once

// The Press interaction of an input action: "Press(pressPoint=0.5,behavior=0)". The action counts
// as pressed when its value's magnitude reaches pressPoint and as released when it falls below
// 75% of it (the gap stops a value hovering at the point from chattering).
//   behavior 0, press only:        started + performed on press, canceled on release
//   behavior 1, release only:      started on press, performed on release
//   behavior 2, press and release: started + performed on press, performed again on release

#include <optional>

#include "engine/input/InputCall.h"

namespace engine {

struct PressInteraction {
  enum class Behavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };
  float pressPoint = 0.5f;
  Behavior behavior = Behavior::PressOnly;

  float ReleasePoint() const { return pressPoint * 0.75f; }

  // nullopt for an empty list; throws InputError for an unknown interaction or parameter.
  static std::optional<PressInteraction> ParseList(std::string_view text);
};

}  // namespace engine
