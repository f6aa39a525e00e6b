#include "tools/meshes/PropModels.h"

#include <array>
#include <cmath>

namespace meshes {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A boulder inside the unit sphere: a coarse ball whose radius wanders with direction (the
// same at every corner two facets share, so it has no cracks), flattened underneath where it
// sits on the ground.
void Roca(MeshBuilder& model) {
  model.Use("Roca");
  constexpr int kRings = 6, kSegments = 9;
  auto point = [](int ring, int segment) {
    const double polar = kPi * ring / kRings, azimuth = 2 * kPi * (segment % kSegments) / kSegments;
    const Vec3 d{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                 std::sin(polar) * std::cos(azimuth)};
    const double wander = 0.82 + 0.1 * std::sin(3.1 * d.x + 1.3) * std::cos(2.3 * d.z - 0.4) +
                          0.08 * std::sin(4.7 * d.y + 2.1 * d.x);
    Vec3 p = d * (0.5 * wander);
    p.y = std::max(p.y, -0.28);
    return p;
  };
  for (int ring = 0; ring < kRings; ++ring)
    for (int segment = 0; segment < kSegments; ++segment) {
      std::vector<Vec3> corners{point(ring, segment), point(ring, segment + 1),
                                point(ring + 1, segment + 1), point(ring + 1, segment)};
      if (ring == 0) corners.erase(corners.begin() + 1);
      if (ring == kRings - 1) corners.pop_back();
      model.Polygon(corners, {0, 0, 0});
    }
}

// A wall of sandbags in the unit box: three rows of plump bags two deep, each row set half a
// bag along from the one below.
void Sacos(MeshBuilder& model) {
  model.Use("Sacos");
  constexpr int kBagsPerRow = 7;
  constexpr double kBag = 1.0 / kBagsPerRow;
  for (int row = 0; row < 3; ++row) {
    const bool offset = row == 1;
    const int bags = offset ? kBagsPerRow - 1 : kBagsPerRow;
    for (int bag = 0; bag < bags; ++bag)
      for (double z : {-0.25, 0.25}) {
        const double x = -0.5 + kBag * (bag + (offset ? 1.0 : 0.5));
        model.Ellipsoid({x, -0.33 + row * 0.33, z}, {kBag * 0.56, 0.17, 0.25}, 8, 6, false);
      }
  }
}

// A flag's cloth in the unit box, hoisted along its -X edge: smooth ripples that grow towards
// the fly end, both faces drawn a hair apart so each side is lit as its own.
void Bandera(MeshBuilder& model) {
  model.Use("Tela");
  constexpr int kColumns = 12, kRows = 4;
  auto ripple = [](double u, double v) {
    return 0.42 * u * std::sin(2 * kPi * (1.3 * u + 0.15 * v));
  };
  auto corner = [&](int column, int row, double side) {
    const double u = double(column) / kColumns, v = double(row) / kRows, h = 1e-4;
    const double du = (ripple(u + h, v) - ripple(u - h, v)) / (2 * h);
    const double dv = (ripple(u, v + h) - ripple(u, v - h)) / (2 * h);
    const Vec3 position{u - 0.5, (v - 0.5) * 0.94 - 0.03 * u * u, ripple(u, v) + 0.02 * side};
    return Corner{position, Vec3{-du, -dv, 1}.normalized() * side};
  };
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      for (double side : {-1.0, 1.0})
        model.SmoothPolygon({corner(column, row, side), corner(column + 1, row, side),
                             corner(column + 1, row + 1, side), corner(column, row + 1, side)});
}

// A saguaro in the unit box: a ribbed trunk with a rounded crown and two arms that bend
// upwards, one higher than the other.
void Cactus(MeshBuilder& model) {
  model.Use("Cactus");
  const std::vector<ProfilePoint> trunk{{0, -0.5},     {0.075, -0.5}, {0.08, 0.3},
                                        {0.065, 0.42}, {0.03, 0.47},  {0, 0.48}};
  model.Lathe(trunk, 8, false);
  for (double side : {-1.0, 1.0}) {
    const double y = side < 0 ? -0.05 : 0.08, reach = 0.22;
    model.Cylinder({0, 0, 0}, 0.045, reach, 8, false,
                   Transform::Translate({side * reach / 2, y, 0}) * Transform::RotateZ(90));
    const std::vector<ProfilePoint> arm{{0, 0}, {0.05, 0}, {0.05, 0.2}, {0.035, 0.27}, {0, 0.29}};
    model.Lathe(arm, 8, false, Transform::Translate({side * reach, y - 0.02, 0}));
  }
}

// A dry scrub bush in the unit box: a clump of flattened, faceted balls.
void Matorral(MeshBuilder& model) {
  model.Use("Matorral");
  const Vec3 clumps[][2] = {{{0, -0.2, 0}, {0.32, 0.26, 0.3}},
                            {{0.22, -0.28, 0.12}, {0.22, 0.2, 0.2}},
                            {{-0.2, -0.3, 0.15}, {0.2, 0.18, 0.22}},
                            {{0.05, -0.3, -0.24}, {0.24, 0.18, 0.2}},
                            {{-0.18, -0.1, -0.08}, {0.2, 0.2, 0.2}}};
  for (const auto& [centre, radii] : clumps) model.Ellipsoid(centre, radii, 7, 4, false);
}

constexpr std::array kRecipes{
    Recipe{"Props/Roca", "A boulder in the unit sphere, flat underneath.", Roca},
    Recipe{"Props/Sacos", "A sandbag wall in the unit box.", Sacos},
    Recipe{"Props/Cactus", "A saguaro in the unit box.", Cactus},
    Recipe{"Props/Matorral", "A scrub bush in the unit box, its foot at the bottom.", Matorral},
    Recipe{"Props/Bandera", "A flag's cloth in the unit box, hoisted along -X.", Bandera},
};

}  // namespace

std::span<const Recipe> propModels() {
  return kRecipes;
}

}  // namespace meshes
