// FloorGrid finds the floor straight under a point among a level's walkable triangles, which it
// buckets by the x/z cells their footprints cover so that a lookup reads a few triangles only.
// The navigation mesh builder uses it to lay the mesh on the floor it was built from.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class FloorGrid {
 public:
  // vertices: x, y, z per vertex; indices: three per triangle; walkable: one flag per triangle.
  // lower/upper bound every vertex. The grid reads vertices and indices in place: they must
  // outlive it.
  FloorGrid(const std::vector<float>& vertices, const std::vector<int>& indices,
            const std::vector<bool>& walkable, Vec3 lower, Vec3 upper);

  // The highest walkable surface straight under point (or at most kAbove over it), no further
  // down than reach.
  std::optional<float> FloorUnder(Vec3 point, float reach) const;

  static constexpr float kAbove = 0.01f;

 private:
  static constexpr float kCellSize = 4.0f;

  // The cell holding x (or z), the nearest one for points outside the bounds.
  int Column(float x) const;
  int Row(float z) const;
  std::size_t Index(int column, int row) const;
  Vec3 Vertex(int triangle, int corner) const;
  // The triangle's height at (x, z), if (x, z) lies over it.
  std::optional<float> HeightAt(int triangle, float x, float z) const;

  const std::vector<float>& vertices_;
  const std::vector<int>& indices_;
  Vec3 origin_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<int>> cells_;
};

}  // namespace engine
