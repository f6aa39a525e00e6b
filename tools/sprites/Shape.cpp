/*
 * Builds shapes as functions from a point to a signed distance. Primitives compute it from
 * geometry; operators wrap copies of their operands' functions, so a result does not depend on the
 * operands' lifetime. Each combination adds a call per sampled point.
 */
#include "tools/sprites/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sprites {
namespace {

double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

// Distance from p to the segment a-b.
double segmentDistance(Point p, Point a, Point b) {
  const double abx = b.x - a.x, aby = b.y - a.y;
  const double apx = p.x - a.x, apy = p.y - a.y;
  const double lengthSquared = abx * abx + aby * aby;
  // A segment of zero length would divide by zero; t = 0 measures to a instead.
  const double t =
      lengthSquared > 0.0 ? std::clamp((apx * abx + apy * aby) / lengthSquared, 0.0, 1.0) : 0.0;
  return length(apx - abx * t, apy - aby * t);
}

}  // namespace

Shape Shape::circle(Point centre, double radius) {
  return Shape([=](Point p) { return length(p.x - centre.x, p.y - centre.y) - radius; });
}

Shape Shape::box(Point centre, Point halfSize, double radius) {
  return Shape([=](Point p) {
    // Taking absolute values folds the plane into one quadrant. With half size (2, 1) and radius
    // 0, the point (5, 5) gives q = (3, 4) and distance 5. Inside, both are negative and the
    // larger one, the nearest side, counts.
    const double qx = std::abs(p.x - centre.x) - halfSize.x + radius;
    const double qy = std::abs(p.y - centre.y) - halfSize.y + radius;
    return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  });
}

Shape Shape::rect(double x, double y, double width, double height, double radius) {
  return box({x + width / 2, y + height / 2}, {width / 2, height / 2}, radius);
}

Shape Shape::capsule(Point a, Point b, double thickness) {
  return Shape([=](Point p) { return segmentDistance(p, a, b) - thickness / 2; });
}

Shape Shape::polygon(std::vector<Point> corners) {
  if (corners.size() < 3) throw std::invalid_argument("a polygon needs at least three corners");
  return Shape([corners = std::move(corners)](Point p) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    // j trails i and starts at the last corner, which closes the polygon. The crossing test
    // divides by a.y - b.y only after finding the ends on different sides of p.y, so horizontal
    // edges never divide by zero.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point a = corners[j], b = corners[i];
      nearest = std::min(nearest, segmentDistance(p, a, b));
      // Even-odd rule: count the edges a ray to the right of p crosses.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
        inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

Shape Shape::polyline(std::initializer_list<Point> points, double thickness) {
  if (points.size() < 2) throw std::invalid_argument("a polyline needs at least two points");
  return Shape([corners = std::vector<Point>(points), thickness](Point p) {
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < corners.size(); ++i)
      nearest = std::min(nearest, segmentDistance(p, corners[i - 1], corners[i]));
    return nearest - thickness / 2;
  });
}

Shape Shape::everywhere() {
  return Shape([](Point) { return -std::numeric_limits<double>::max(); });
}

Shape Shape::operator|(const Shape& other) const {
  return Shape([a = field_, b = other.field_](Point p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = field_, b = other.field_](Point p) { return std::max(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const {
  // Negating a distance swaps inside and outside, so this intersects with everything outside the
  // other shape.
  return Shape([a = field_, b = other.field_](Point p) { return std::max(a(p), -b(p)); });
}

Shape Shape::outline(double thickness) const {
  return Shape([a = field_, thickness](Point p) { return std::abs(a(p)) - thickness / 2; });
}

Shape Shape::grown(double amount) const {
  return Shape([a = field_, amount](Point p) { return a(p) - amount; });
}

Shape Shape::moved(Point offset) const {
  // Moving the shape right means sampling the original further left, hence the minus.
  return Shape([a = field_, offset](Point p) { return a({p.x - offset.x, p.y - offset.y}); });
}

}  // namespace sprites
