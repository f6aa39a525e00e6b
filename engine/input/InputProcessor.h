#pragma once

// A step that reshapes a binding's or an action's value:
//   Clamp(min=a,max=b)   limit to a..b
//   Invert               negate
//   Scale(factor=f)      multiply (factor defaults to 1)
//   AxisDeadzone(min=a,max=b)  0 below a, ±1 above b, rescaled between (defaults 0.125, 0.925)
// Names are matched without regard to case. Vector values are processed per component.

#include <vector>

#include "engine/input/InputCall.h"

namespace engine {

class InputProcessor {
 public:
  // Throws InputError for an unknown processor or parameter.
  static std::vector<InputProcessor> ParseList(std::string_view text);
  static float ApplyAll(const std::vector<InputProcessor>& processors, float value);

  float Apply(float value) const;

 private:
  enum class Kind { Clamp, Invert, Scale, AxisDeadzone };
  InputProcessor(Kind kind, float a, float b) : kind_(kind), a_(a), b_(b) {}

  Kind kind_;
  float a_;
  float b_;
};

}  // namespace engine
