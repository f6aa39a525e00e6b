#pragma once
// Colour: a straight (not premultiplied) RGBA colour with channels in [0, 1], written in
// recipes as hex literals like 0x2E8B57FF so that a palette reads the way artists write it.

#include <cstdint>

namespace sprites {

struct Colour {
  double r = 0.0, g = 0.0, b = 0.0, a = 1.0;

  // From 0xRRGGBBAA.
  static constexpr Colour hex(std::uint32_t rgba) {
    return {((rgba >> 24) & 0xFF) / 255.0, ((rgba >> 16) & 0xFF) / 255.0,
            ((rgba >> 8) & 0xFF) / 255.0, (rgba & 0xFF) / 255.0};
  }
  constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // The colour a fraction t of the way to other.
  constexpr Colour mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
  }
};

}  // namespace sprites
