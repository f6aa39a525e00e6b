// NrbfMember: one named member of a serialized class object, with its typed value.
//
// The value's alternative is the member's type: Boolean (bool), Byte (uint8_t), Int32, Int64,
// Single (float), Double, or String (NrbfString, where std::nullopt is a null string).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using NrbfString = std::optional<std::string>;
using NrbfValue =
    std::variant<bool, std::uint8_t, std::int32_t, std::int64_t, float, double, NrbfString>;

struct NrbfMember {
  std::string name;
  NrbfValue value;

  bool operator==(const NrbfMember&) const = default;
};

}  // namespace engine
