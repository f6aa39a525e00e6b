/*
 * Turns the interaction text of a binding into a PressInteraction, rejecting anything but a single
 * Press call with usable parameters.
 */
#include "engine/input/PressInteraction.h"

#include <cctype>

#include "engine/input/InputError.h"

namespace engine {

std::optional<PressInteraction> PressInteraction::ParseList(std::string_view text) {
  const std::vector<InputCall> calls = InputCall::ParseList(text);
  if (calls.empty()) return std::nullopt;
  if (calls.size() > 1) throw InputError("only one interaction per binding is supported");
  const InputCall& call = calls.front();
  std::string lower;
  for (const char c : call.name)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The name is compared in lower case, so "PRESS" also matches.
  if (lower != "press") throw InputError("unknown interaction \"" + call.name + "\"");
  call.RequireOnly({"pressPoint", "behavior"});
  PressInteraction press;
  press.pressPoint = call.Parameter("pressPoint", press.pressPoint);
  const float behavior = call.Parameter("behavior", 0.0f);
  // At 0 a resting value would already reach the press point.
  if (press.pressPoint <= 0.0f) throw InputError("\"Press\" needs a positive pressPoint");
  // Tested before the cast, which would otherwise truncate 1.5 to 1 and accept it as ReleaseOnly.
  if (behavior != 0.0f && behavior != 1.0f && behavior != 2.0f) {
    throw InputError("\"Press\" behavior must be 0, 1 or 2");
  }
  press.behavior = static_cast<Behavior>(static_cast<int>(behavior));
  return press;
}

}  // namespace engine
