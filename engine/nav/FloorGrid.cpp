/*
 * Sorts walkable triangles into square cells on the x/z plane, then searches a single cell for the
 * floor below a point. The constructor lists a triangle in each cell its bounding rectangle
 * touches, so FloorUnder needs no neighbouring cells. Both go through Column and Row, which clamp
 * to the grid, so any coordinate maps to an existing cell.
 */
#include "engine/nav/FloorGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

FloorGrid::FloorGrid(const std::vector<float>& vertices, const std::vector<int>& indices,
                     const std::vector<bool>& walkable, Vec3 lower, Vec3 upper)
    : vertices_(vertices), indices_(indices), origin_(lower) {
  // The extra column gives the upper edge a cell: a width of 8 with cells of 4 needs index 2, so 3
  // columns.
  columns_ = static_cast<int>((upper.x - lower.x) / kCellSize) + 1;
  rows_ = static_cast<int>((upper.z - lower.z) / kCellSize) + 1;
  cells_.resize(static_cast<std::size_t>(columns_) * rows_);
  for (int t = 0; t < static_cast<int>(walkable.size()); ++t) {
    if (!walkable[t]) continue;
    // Starts inverted so that the corners shrink it to the triangle's own bounds. This relies on
    // lower and upper enclosing every vertex.
    Vec3 low = upper, high = lower;
    for (int corner = 0; corner < 3; ++corner) {
      low = glm::min(low, Vertex(t, corner));
      high = glm::max(high, Vertex(t, corner));
    }
    for (int row = Row(low.z); row <= Row(high.z); ++row)
      for (int column = Column(low.x); column <= Column(high.x); ++column)
        cells_[Index(column, row)].push_back(t);
  }
}

std::optional<float> FloorGrid::FloorUnder(Vec3 point, float reach) const {
  std::optional<float> best;
  for (int t : cells_[Index(Column(point.x), Row(point.z))]) {
    std::optional<float> y = HeightAt(t, point.x, point.z);
    // With point.y = 5 and reach = 2, heights from 3 to 5.01 are accepted.
    if (!y || *y > point.y + kAbove || *y < point.y - reach) continue;
    if (!best || *y > *best) best = y;
  }
  return best;
}

int FloorGrid::Column(float x) const {
  return std::clamp(static_cast<int>((x - origin_.x) / kCellSize), 0, columns_ - 1);
}

int FloorGrid::Row(float z) const {
  return std::clamp(static_cast<int>((z - origin_.z) / kCellSize), 0, rows_ - 1);
}

std::size_t FloorGrid::Index(int column, int row) const {
  return static_cast<std::size_t>(row) * columns_ + column;
}

Vec3 FloorGrid::Vertex(int triangle, int corner) const {
  const float* v = &vertices_[indices_[triangle * 3 + corner] * 3];
  return {v[0], v[1], v[2]};
}

std::optional<float> FloorGrid::HeightAt(int triangle, float x, float z) const {
  Vec3 a = Vertex(triangle, 0), b = Vertex(triangle, 1), c = Vertex(triangle, 2);
  // Twice the signed area of the x/z footprint. It is near zero for a vertical triangle, which has
  // no single height at a point. Dividing by the signed value makes the weights independent of
  // winding.
  float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
  if (std::abs(area) < 1e-8f) return std::nullopt;
  // Barycentric weights of (x, z); a little slack keeps points on a shared edge on both sides.
  float u = ((b.x - x) * (c.z - z) - (c.x - x) * (b.z - z)) / area;
  float v = ((c.x - x) * (a.z - z) - (a.x - x) * (c.z - z)) / area;
  float w = 1.0f - u - v;
  constexpr float kEdge = -1e-4f;
  if (u < kEdge || v < kEdge || w < kEdge) return std::nullopt;
  return u * a.y + v * b.y + w * c.y;
}

}  // namespace engine
