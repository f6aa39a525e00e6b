// Layer names and masks. Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the project settings and each scene may name the others (up to 31).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  uint32_t bits = 0;
  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

class LayerTable {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  LayerTable();
  void SetName(int layer, std::string name);
  std::optional<int> LayerOf(std::string_view name) const;
  const std::string& NameOf(int layer) const;
  LayerMask MaskOf(std::initializer_list<std::string_view> names) const;
  // Every layer but "Ignore Raycast": what queries hit unless told otherwise.
  static constexpr LayerMask DefaultQueryMask() { return {~(1u << kIgnoreRaycast)}; }

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
