#pragma once
// Canvas: the picture a sprite recipe paints, RGBA with straight alpha on output. Shapes are
// laid over what is already there ("over" compositing) with the share of each pixel they
// cover, so edges come out anti-aliased; a softness above one pixel blurs the edge for
// glows and shadows. Rows run top to bottom, as in the PNG file.

#include <cstdint>
#include <vector>

#include "tools/sprites/Colour.h"
#include "tools/sprites/Shape.h"

namespace sprites {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the shape in one colour; softness is the width of the edge ramp in pixels.
  void fill(const Shape& shape, const Colour& colour, double softness = 1.0);
  // Paints the shape with a vertical gradient from `top` at y = fromY to `bottom` at y = toY.
  void fillVertical(const Shape& shape, const Colour& top, const Colour& bottom, double fromY,
                    double toY);

  // Straight-alpha 8-bit RGBA, rows top to bottom.
  std::vector<std::uint8_t> rgba() const;

 private:
  template <class ColourAt>
  void paint(const Shape& shape, double softness, ColourAt colourAt);

  int width_, height_;
  std::vector<double> premultiplied_;  // r, g, b, a per pixel
};

}  // namespace sprites
