// The one argument a method called by name may take: none, a bool, an int, a float, a string, or
// any other value (an input-action callback context, say) carried in std::any. Node messages,
// HUD bindings, key bindings, animation events and delayed calls all pass one of these.
#pragma once

#include <any>
#include <string>
#include <variant>

namespace engine {

using MethodArg = std::variant<std::monostate, bool, int, float, std::string, std::any>;

}  // namespace engine
