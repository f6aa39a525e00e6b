// MeshBuilder collects a model's faces, each drawn with a named material slot, from a few
// low-poly shapes placed by a Transform. Faces are flat shaded (one normal a face, so facets
// read as facets) unless a shape is asked to be smooth; every normal points out of its shape.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/meshes/Geometry.h"

namespace meshes {

struct Corner {
  Vec3 position, normal;
};

struct Face {
  int slot = 0;  // index into MeshBuilder::Slots()
  std::vector<Corner> corners;
};

// A point of a profile turned about the Y axis: distance from the axis and height.
struct ProfilePoint {
  double radius, y;
};

class MeshBuilder {
 public:
  // The faces added after this draw with the named slot (slots are numbered by first use).
  void Use(const std::string& slot);

  // A flat polygon facing away from `inside` (a point behind it: the centre of its solid).
  void Polygon(const std::vector<Vec3>& corners, Vec3 inside, const Transform& place = {});
  // A polygon with a normal of its own at each corner (a smooth curved surface).
  void SmoothPolygon(const std::vector<Corner>& corners, const Transform& place = {}) {
    Add(corners, place);
  }
  // A box of `size` centred at `centre`.
  void Box(Vec3 centre, Vec3 size, const Transform& place = {});
  // A box whose top face is `topScale` times its bottom (a tapered block: a roof, a torso).
  void Frustum(Vec3 centre, Vec3 size, double topScaleX, double topScaleZ,
               const Transform& place = {});
  // An upright `sides`-sided prism (a cylinder when smooth) of `radius` and `height` centred at
  // `centre`, capped at both ends.
  void Cylinder(Vec3 centre, double radius, double height, int sides, bool smooth = false,
                const Transform& place = {});
  // Which facets of an ellipsoid to keep, by the degrees of their middle from the top pole
  // (0 to 180) and round from +Z towards +X (-180 to 180): a cap, a hairline.
  using Keep = std::function<bool(double fromTop, double around)>;
  // An ellipsoid of `radii` cut into `segments` around and `rings` from pole to pole.
  void Ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings, bool smooth,
                 const Transform& place = {}, const Keep& keep = {});
  // The surface the profile sweeps about +Y, `sides` facets around, one band a profile segment.
  // A profile from the axis at the bottom, outward and up, back to the axis at the top closes
  // the solid; the normals point to the outer side of that path. Smooth rounds each band around
  // the axis only, so a cylinder's caps keep their edge.
  void Lathe(const std::vector<ProfilePoint>& profile, int sides, bool smooth,
             const Transform& place = {});
  // The convex outline (X, Y corners, either turn) pushed from z0 to z1, both ends capped.
  void Extrude(const std::vector<std::pair<double, double>>& outline, double z0, double z1,
               const Transform& place = {});

  const std::vector<std::string>& Slots() const { return slots_; }
  const std::vector<Face>& Faces() const { return faces_; }

 private:
  void Add(std::vector<Corner> corners, const Transform& place);
  void Band(ProfilePoint a, ProfilePoint b, int sides, bool smooth, const Transform& place);

  std::vector<std::string> slots_;
  std::vector<Face> faces_;
  int slot_ = 0;
};

}  // namespace meshes
