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

constexpr std::array kRecipes{
    Recipe{"Props/Roca", "A boulder in the unit sphere, flat underneath.", Roca},
    Recipe{"Props/Sacos", "A sandbag wall in the unit box.", Sacos},
};

}  // namespace

std::span<const Recipe> propModels() {
  return kRecipes;
}

}  // namespace meshes
