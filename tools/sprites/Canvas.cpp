/*
 * Lays shapes over a picture one after another and turns the result into bytes at the end. Both
 * fills go through paint, which stores colours multiplied by their alpha so that each new layer is
 * a simple weighted sum. rgba divides the alpha out again.
 */
#include "tools/sprites/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sprites {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a canvas needs a positive size");
  premultiplied_.assign(static_cast<std::size_t>(width) * height * 4, 0.0);
}

template <class ColourAt>
void Canvas::paint(const Shape& shape, double softness, ColourAt colourAt) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Point centre{x + 0.5, y + 0.5};
      // With softness 1, a pixel centre 0.25 inside the edge gets 0.5 + 0.25 = 0.75 coverage, and
      // one on the edge gets 0.5.
      const double coverage = std::clamp(0.5 - shape.distance(centre) / softness, 0.0, 1.0);
      if (coverage <= 0.0) continue;
      const Colour colour = colourAt(centre);
      const double alpha = colour.a * coverage;
      double* pixel = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
      const double keep = 1.0 - alpha;
      pixel[0] = colour.r * alpha + pixel[0] * keep;
      pixel[1] = colour.g * alpha + pixel[1] * keep;
      pixel[2] = colour.b * alpha + pixel[2] * keep;
      pixel[3] = alpha + pixel[3] * keep;
    }
  }
}

void Canvas::fill(const Shape& shape, const Colour& colour, double softness) {
  // The lower limit keeps a softness of 0 from dividing by zero in paint.
  paint(shape, std::max(softness, 1e-3), [&](Point) { return colour; });
}

void Canvas::fillVertical(const Shape& shape, const Colour& top, const Colour& bottom, double fromY,
                          double toY) {
  const double span = toY - fromY;
  paint(shape, 1.0, [&](Point p) {
    // An empty span gives the top colour throughout.
    const double t = span != 0.0 ? std::clamp((p.y - fromY) / span, 0.0, 1.0) : 0.0;
    return top.mix(bottom, t);
  });
}

std::vector<std::uint8_t> Canvas::rgba() const {
  std::vector<std::uint8_t> bytes(premultiplied_.size());
  const auto toByte = [](double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
    const double alpha = premultiplied_[i + 3];
    // A fully transparent pixel has no colour to recover, so it becomes zeros.
    for (int c = 0; c < 3; ++c)
      bytes[i + c] = alpha > 0.0 ? toByte(premultiplied_[i + c] / alpha) : 0;
    bytes[i + 3] = toByte(alpha);
  }
  return bytes;
}

}  // namespace sprites
