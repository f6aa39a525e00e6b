/*
 * Scan-converts triangles into a square colour buffer with a depth buffer beside it. Background
 * fills the colours without touching depth, so it has to run before the first Triangle; Shrunk
 * then averages blocks of pixels into 8-bit RGBA.
 */
#include "tools/portraits/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace portraits {

// Depth starts at minus infinity, so the first triangle over a pixel is accepted whatever its z.
Raster::Raster(int size, Vec3 centre, double span)
    : size_(size),
      centre_(centre),
      span_(span),
      colour_(size_t(size) * size, Rgb{0, 0, 0}),
      depth_(size_t(size) * size, -std::numeric_limits<double>::infinity()) {}

void Raster::Background(Rgb top, Rgb bottom) {
  for (int y = 0; y < size_; ++y) {
    // Runs from 0 in the first row to 1 in the last, which takes a size of at least 2.
    const double t = double(y) / (size_ - 1);
    for (int x = 0; x < size_; ++x)
      for (int c = 0; c < 3; ++c)
        colour_[size_t(y) * size_ + x][c] = top[c] + (bottom[c] - top[c]) * t;
  }
}

void Raster::Triangle(Vec3 a, Vec3 b, Vec3 c, Rgb colour) {
  // To pixels: x to the right, rows downwards.
  auto toPixel = [&](Vec3 p) {
    // The centre lands on size_ / 2. With 384 pixels over 0.6 units, a point 0.15 to the right
    // goes to 96 + 192 = 288.
    return Vec3{(p.x - centre_.x) / span_ * size_ + size_ / 2.0,
                (centre_.y - p.y) / span_ * size_ + size_ / 2.0, p.z};
  };
  const Vec3 p[3] = {toPixel(a), toPixel(b), toPixel(c)};
  // Twice the signed area. Its sign cancels in the weights below, so both windings are filled.
  const double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  // Triangles seen edge-on cover nothing and would divide by zero.
  if (std::abs(area) < 1e-12) return;
  // The bounding box is clipped to the picture, so the loops never index outside the buffers.
  const int x0 = std::max(0, int(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
  const int x1 = std::min(size_ - 1, int(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
  const int y0 = std::max(0, int(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
  const int y1 = std::min(size_ - 1, int(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // The weights of the corners at the pixel's centre; they sum to 1, and a negative one means
      // the centre lies outside.
      const double w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
      const double w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
      const double w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const double z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
      const size_t i = size_t(y) * size_ + x;
      // At equal depth the triangle drawn first stays.
      if (z <= depth_[i]) continue;
      depth_[i] = z;
      colour_[i] = colour;
    }
}

std::vector<std::uint8_t> Raster::Shrunk(int factor) const {
  const int out = size_ / factor;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(size_t(out) * out * 4);
  for (int y = 0; y < out; ++y)
    for (int x = 0; x < out; ++x) {
      Rgb sum{0, 0, 0};
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx)
          for (int c = 0; c < 3; ++c)
            sum[c] += colour_[size_t(y * factor + dy) * size_ + x * factor + dx][c];
      // Adding 0.5 before the cast rounds to nearest: 0.5 * 255 + 0.5 gives 128.
      for (int c = 0; c < 3; ++c)
        rgba.push_back(std::uint8_t(std::clamp(sum[c] / (factor * factor), 0.0, 1.0) * 255 + 0.5));
      rgba.push_back(255);
    }
  return rgba;
}

}  // namespace portraits
