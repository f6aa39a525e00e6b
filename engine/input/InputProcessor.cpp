/*
 * Compiles a processor list into steps that each hold a kind and two floats, whose meaning depends
 * on the kind. Parameters are checked while parsing, so Apply can use them without tests of its
 * own.
 */
#include "engine/input/InputProcessor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/input/InputError.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out;
  for (const char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::vector<InputProcessor> InputProcessor::ParseList(std::string_view text) {
  std::vector<InputProcessor> processors;
  for (const InputCall& call : InputCall::ParseList(text)) {
    // Only the processor name ignores case; "Clamp(Min=0)" is still refused by RequireOnly.
    const std::string name = Lower(call.name);
    if (name == "clamp") {
      call.RequireOnly({"min", "max"});
      // A bound left out is 0, so "Clamp(max=2)" means 0..2, while "Clamp(min=1)" becomes 1..0 and
      // throws.
      processors.push_back({Kind::Clamp, call.Parameter("min", 0.0f), call.Parameter("max", 0.0f)});
      // std::clamp is undefined when the lower bound exceeds the upper. Equal bounds are allowed.
      if (processors.back().a_ > processors.back().b_) {
        throw InputError("\"" + call.name + "\" has min greater than max");
      }
    } else if (name == "invert") {
      call.RequireOnly({});
      processors.push_back({Kind::Invert, 0.0f, 0.0f});
    } else if (name == "scale") {
      call.RequireOnly({"factor"});
      processors.push_back({Kind::Scale, call.Parameter("factor", 1.0f), 0.0f});
    } else if (name == "axisdeadzone") {
      call.RequireOnly({"min", "max"});
      processors.push_back(
          {Kind::AxisDeadzone, call.Parameter("min", 0.125f), call.Parameter("max", 0.925f)});
      // Equality is refused too, because Apply divides by max − min.
      if (processors.back().a_ >= processors.back().b_) {
        throw InputError("\"" + call.name + "\" needs min below max");
      }
    } else {
      throw InputError("unknown processor \"" + call.name + "\"");
    }
  }
  return processors;
}

// Steps run in list order, which matters: 0.8 through "Scale(factor=2),Clamp(max=1)" gives 1, but
// 1.6 the other way round.
float InputProcessor::ApplyAll(const std::vector<InputProcessor>& processors, float value) {
  for (const InputProcessor& processor : processors) value = processor.Apply(value);
  return value;
}

float InputProcessor::Apply(float value) const {
  switch (kind_) {
    case Kind::Clamp:
      return std::clamp(value, a_, b_);
    case Kind::Invert:
      return -value;
    case Kind::Scale:
      return value * a_;
    case Kind::AxisDeadzone: {
      const float magnitude = std::abs(value);
      if (magnitude < a_) return 0.0f;
      if (magnitude > b_) return std::copysign(1.0f, value);
      // With the default bounds, 0.525 gives 0.4 / 0.8 = 0.5.
      return std::copysign((magnitude - a_) / (b_ - a_), value);
    }
  }
  return value;
}

}  // namespace engine
