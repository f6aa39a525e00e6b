/*
 * Turns simple shapes into a list of polygon faces with outward normals, each tagged with the
 * material slot in use. Every shape ends in Add, which moves corners and normals by the Transform
 * and stores the face, so Use must be called before the first shape. Box and Frustum go through
 * Polygon, which finds a flat normal and turns it away from an inside point; Cylinder goes through
 * Lathe and Band, which derive normals from the profile. Corner order is not made to agree with
 * the normal, so the normal alone tells which side is out.
 */
#include "tools/meshes/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meshes {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Newell's method: the normal of a polygon that need not be a triangle or quite flat.
Vec3 FaceNormal(const std::vector<Vec3>& corners) {
  // Corners running counter-clockwise as seen from +Z give +Z: the unit square from (0, 0) sums to
  // n.z = 2 before normalizing. Corners that enclose no area give a zero vector.
  Vec3 n;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3& a = corners[i];
    const Vec3& b = corners[(i + 1) % corners.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n.normalized();
}

// Needs at least one point, as it divides by their number.
Vec3 Average(const std::vector<Vec3>& points) {
  Vec3 sum;
  for (const Vec3& p : points) sum = sum + p;
  return sum * (1.0 / double(points.size()));
}

// Unit direction about the Y axis: angle 0 is +Z and a quarter turn is +X.
Vec3 Around(double angle) {
  return {std::sin(angle), 0, std::cos(angle)};
}

}  // namespace

void MeshBuilder::Use(const std::string& slot) {
  const auto found = std::find(slots_.begin(), slots_.end(), slot);
  // For a new name this is the old size, the index the name gets when it is appended. It is taken
  // before push_back, which may invalidate found. Using wood, stone, wood selects 0, 1, 0.
  slot_ = int(found - slots_.begin());
  if (found == slots_.end()) slots_.push_back(slot);
}

void MeshBuilder::Add(std::vector<Corner> corners, const Transform& place) {
  // slot_ starts at 0, which would index an empty list until Use has been called.
  if (slots_.empty()) throw std::logic_error("a face before any material slot was chosen");
  for (Corner& c : corners) {
    c.position = place.Point(c.position);
    c.normal = place.Normal(c.normal);
  }
  faces_.push_back({slot_, std::move(corners)});
}

void MeshBuilder::Polygon(const std::vector<Vec3>& corners, Vec3 inside, const Transform& place) {
  Vec3 normal = FaceNormal(corners);
  // The test runs before place is applied, so inside must be in the same local coordinates as the
  // corners. Add then carries the chosen direction through the transform, mirrorings included.
  if (normal.dot(Average(corners) - inside) < 0) normal = -normal;
  std::vector<Corner> flat;
  for (const Vec3& p : corners) flat.push_back({p, normal});
  Add(std::move(flat), place);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, const Transform& place) {
  Frustum(centre, size, 1, 1, place);
}

void MeshBuilder::Frustum(Vec3 centre, Vec3 size, double topScaleX, double topScaleZ,
                          const Transform& place) {
  const Vec3 h = size * 0.5;
  // Corner i: bit 0 for +X, bit 1 for +Y (the top, scaled), bit 2 for +Z.
  auto corner = [&](int i) {
    const bool top = (i & 2) != 0;
    return centre + Vec3{((i & 1) ? h.x : -h.x) * (top ? topScaleX : 1), top ? h.y : -h.y,
                         ((i & 4) ? h.z : -h.z) * (top ? topScaleZ : 1)};
  };
  // Each row goes round the rim of its face; listing 0, 1, 2, 3 instead would make the first one
  // cross itself. Polygon sorts out the direction, so either way round will do.
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces)
    Polygon({corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3])}, centre, place);
}

void MeshBuilder::Cylinder(Vec3 centre, double radius, double height, int sides, bool smooth,
                           const Transform& place) {
  // The profile's three segments become the bottom cap, the wall and the top cap. It must run from
  // bottom to top for their normals to point outward.
  const double h = height * 0.5;
  Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, sides, smooth,
        place * Transform::Translate(centre));
}

// The radii must not be zero, since the normals divide by them. There must be at least two rings:
// with one, both pole cases below would trim the same quad to two corners.
void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings, bool smooth,
                            const Transform& place, const Keep& keep) {
  auto point = [&](int ring, int segment) {
    const double polar = kPi * ring / rings, azimuth = 2 * kPi * segment / segments;
    const Vec3 unit = Around(azimuth) * std::sin(polar) + Vec3{0, std::cos(polar), 0};
    // Dividing the unit direction by the radii gives the ellipsoid's true normal, which leans
    // towards the shorter axes; the direction from the centre would only suit a sphere.
    return std::pair{centre + Vec3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z},
                     Vec3{unit.x / radii.x, unit.y / radii.y, unit.z / radii.z}.normalized()};
  };
  for (int ring = 0; ring < rings; ++ring)
    for (int segment = 0; segment < segments; ++segment) {
      const double fromTop = 180.0 * (ring + 0.5) / rings;
      double around = 360.0 * (segment + 0.5) / segments;
      // Brings the angle into the range Keep expects: with 8 segments, segment 5 has its middle at
      // 247.5, which becomes -112.5.
      if (around > 180) around -= 360;
      if (keep && !keep(fromTop, around)) continue;
      std::vector<std::pair<Vec3, Vec3>> quad{point(ring, segment), point(ring, segment + 1),
                                              point(ring + 1, segment + 1),
                                              point(ring + 1, segment)};
      // The poles' quads shrink to triangles.
      if (ring == 0) quad.erase(quad.begin() + 1);
      // In the last ring the final two corners both lie on the bottom pole, just as the first two
      // do on the top pole in ring 0.
      if (ring == rings - 1) quad.erase(quad.end() - 1);
      if (smooth) {
        std::vector<Corner> corners;
        for (const auto& [p, n] : quad) corners.push_back({p, n});
        Add(std::move(corners), place);
      } else {
        std::vector<Vec3> positions;
        for (const auto& corner : quad) positions.push_back(corner.first);
        Polygon(positions, centre, place);
      }
    }
}

void MeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int sides, bool smooth,
                        const Transform& place) {
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    Band(profile[i], profile[i + 1], sides, smooth, place);
}

// One profile segment swept about the axis: its outward normal in the profile's plane is the
// segment's direction turned a quarter to the right, (dy, -dr).
void MeshBuilder::Band(ProfilePoint a, ProfilePoint b, int sides, bool smooth,
                       const Transform& place) {
  const double dr = b.radius - a.radius, dy = b.y - a.y;
  const double length = std::hypot(dr, dy);
  // A repeated profile point has no direction and would divide by zero below.
  if (length == 0) return;
  // A cone side from radius 3 at y 0 to radius 0 at y 4 has dr = -3, dy = 4 and length 5, so its
  // normal is 0.8 outward and 0.6 up.
  const double normalRadial = dy / length, normalY = -dr / length;
  for (int s = 0; s < sides; ++s) {
    const double a0 = 2 * kPi * s / sides, a1 = 2 * kPi * (s + 1) / sides;
    const double mid = (a0 + a1) / 2;
    std::vector<Vec3> positions;
    std::vector<double> angles;
    auto push = [&](ProfilePoint p, double angle) {
      positions.push_back(Around(angle) * p.radius + Vec3{0, p.y, 0});
      angles.push_back(angle);
    };
    push(a, a0);
    // A point on the axis is the same at both angles, so it is pushed once and the quad becomes a
    // triangle.
    if (a.radius > 0) push(a, a1);
    push(b, a1);
    if (b.radius > 0) push(b, a0);
    // A segment lying along the axis has only two distinct points and sweeps no surface.
    if (positions.size() < 3) continue;
    std::vector<Corner> corners;
    for (size_t c = 0; c < positions.size(); ++c) {
      // Smooth corners take their own angle, so neighbouring facets agree along a shared edge;
      // flat ones all take the facet's middle.
      const Vec3 radial = Around(smooth ? angles[c] : mid);
      corners.push_back({positions[c], (radial * normalRadial + Vec3{0, normalY, 0}).normalized()});
    }
    Add(std::move(corners), place);
  }
}

void MeshBuilder::Extrude(const std::vector<std::pair<double, double>>& outline, double z0,
                          double z1, const Transform& place) {
  // The outline's turn decides which way its edges' normals point.
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& [x0, y0] = outline[i];
    const auto& [x1, y1] = outline[(i + 1) % outline.size()];
    // Sums to twice the signed area: (0, 0), (2, 0), (2, 1), (0, 1) gives 4, and the reverse order
    // -4.
    area += x0 * y1 - x1 * y0;
  }
  const double turn = area > 0 ? 1 : -1;
  std::vector<Corner> front, back;
  for (const auto& [x, y] : outline) {
    // Each cap faces away from the other, whichever of z0 and z1 is larger.
    front.push_back({{x, y, z0}, {0, 0, z0 < z1 ? -1.0 : 1.0}});
    back.push_back({{x, y, z1}, {0, 0, z0 < z1 ? 1.0 : -1.0}});
  }
  Add(front, place);
  Add(back, place);
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& [x0, y0] = outline[i];
    const auto& [x1, y1] = outline[(i + 1) % outline.size()];
    // The edge turned a quarter to the right, which is outward for a counter-clockwise outline;
    // turn flips it for a clockwise one. In the example above, the edge (0, 0) to (2, 0) gets (0,
    // -1, 0).
    const Vec3 normal = Vec3{(y1 - y0) * turn, -(x1 - x0) * turn, 0}.normalized();
    Add({{{x0, y0, z0}, normal},
         {{x1, y1, z0}, normal},
         {{x1, y1, z1}, normal},
         {{x0, y0, z1}, normal}},
        place);
  }
}

}  // namespace meshes
