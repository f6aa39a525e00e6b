// Raster fills flat-coloured triangles into a colour and depth buffer, seen through an
// orthographic camera looking down -Z (x right, y up, nearer points have larger z), and hands
// the picture back shrunk by box filtering, so edges are smooth.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/meshes/Geometry.h"

namespace portraits {

using meshes::Vec3;
using Rgb = std::array<double, 3>;  // 0..1

class Raster {
 public:
  // `size` pixels square covering `span` world units about `centre` (x, y).
  Raster(int size, Vec3 centre, double span);

  // A vertical gradient behind everything, `top` to `bottom`.
  void Background(Rgb top, Rgb bottom);
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Rgb colour);

  // RGBA rows top to bottom, `factor` times smaller on each side.
  std::vector<std::uint8_t> Shrunk(int factor) const;
  int Size() const { return size_; }

 private:
  int size_;
  Vec3 centre_;
  double span_;
  std::vector<Rgb> colour_;
  std::vector<double> depth_;
};

}  // namespace portraits
