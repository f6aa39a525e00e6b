/*
 * Maps 32 layer indices to names and back; an empty string marks an unnamed layer.
 */
#include "engine/core/LayerTable.h"

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerTable::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names_[layer] = std::move(name);
}

// Scans upward, so of two layers with one name the lower index wins; an empty name finds nothing.
std::optional<int> LayerTable::LayerOf(std::string_view name) const {
  for (int layer = 0; layer < 32; ++layer)
    if (!names_[layer].empty() && names_[layer] == name) return layer;
  return std::nullopt;
}

const std::string& LayerTable::NameOf(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < 32 ? names_[layer] : none;
}

// Unknown names are skipped; with the built-in names, "Water" and "UI" give 0x30, bits 4 and 5.
LayerMask LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
  LayerMask mask;
  for (std::string_view name : names)
    if (auto layer = LayerOf(name)) mask.bits |= 1u << *layer;
  return mask;
}

}  // namespace engine
