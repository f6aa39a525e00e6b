#pragma once

// A binding of an input action, resolved from its file entry: either one control, or a composite
// that builds a value from its parts.
//
//   1DAxis(minValue=-1,maxValue=1), parts "negative" and "positive": with only one side held the
//     value goes from the rest value (0, clamped into min..max) towards that side's end in
//     proportion to how far the side is pressed; with neither or both held it is the rest value.
//   2DVector, parts "up", "down", "left", "right": (right − left, up − down), scaled down to
//     length 1 when longer.
//
// Part names are matched without regard to case. A part with an empty path binds nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputControl.h"
#include "engine/input/InputProcessor.h"

namespace engine {

// One control with the file entry's processors and groups; control is empty for an empty path.
struct BoundControl {
  std::optional<InputControl> control;
  std::vector<InputProcessor> processors;
  std::vector<std::string> groups;
};

enum class CompositeRole { Negative, Positive, Up, Down, Left, Right };

struct InputBinding {
  enum class Kind { Single, Axis1D, Vector2D };
  Kind kind = Kind::Single;
  BoundControl single;                                        // Kind::Single
  std::vector<std::pair<CompositeRole, BoundControl>> parts;  // composites
  std::vector<InputProcessor> processors;                     // composites: on the built value
  float minValue = -1.0f;                                     // Axis1D range
  float maxValue = 1.0f;
};

}  // namespace engine
