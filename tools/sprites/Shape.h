#pragma once
// Shape: a 2D signed distance field in pixels (negative inside, positive outside), the form
// every sprite is drawn from. Distances keep edges anti-aliased at any size: the canvas turns
// the distance at a pixel's centre into the share of the pixel the shape covers. Shapes are
// built from primitives (circles, rounded boxes, capsules, polygons) and combined by union,
// intersection, subtraction, stroking and offsets. Coordinates run right and down from the
// top-left corner of the picture.

#include <functional>
#include <initializer_list>
#include <vector>

namespace sprites {

struct Point {
  double x = 0.0, y = 0.0;
};

class Shape {
 public:
  using Field = std::function<double(Point)>;
  explicit Shape(Field field) : field_(std::move(field)) {}

  static Shape circle(Point centre, double radius);
  // An axis-aligned box with corners rounded by radius (0: sharp).
  static Shape box(Point centre, Point halfSize, double radius = 0.0);
  // A box from its top-left corner and size.
  static Shape rect(double x, double y, double width, double height, double radius = 0.0);
  // A line from a to b with round ends, thickness wide.
  static Shape capsule(Point a, Point b, double thickness);
  // A closed polygon of three or more corners, in either winding.
  static Shape polygon(std::vector<Point> corners);
  // A chain of capsules through the points: a stroke with round joints.
  static Shape polyline(std::initializer_list<Point> points, double thickness);
  // The whole plane: for backgrounds.
  static Shape everywhere();

  double distance(Point p) const { return field_(p); }

  Shape operator|(const Shape& other) const;  // union
  Shape operator&(const Shape& other) const;  // intersection
  Shape operator-(const Shape& other) const;  // this without other
  // The outline of this shape, thickness wide, centred on its edge.
  Shape outline(double thickness) const;
  // Grown outwards by amount (negative: shrunk), which also rounds outer corners.
  Shape grown(double amount) const;
  // Moved by offset.
  Shape moved(Point offset) const;

 private:
  Field field_;
};

}  // namespace sprites
