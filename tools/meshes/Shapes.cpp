/*
 * Builds a curved panel as a grid of flat quads, stepping round an ellipse by column and upwards
 * by row.
 */
#include "tools/meshes/Shapes.h"

#include <cmath>

namespace meshes {

void AddCurvedPanel(MeshBuilder& model, const CurvedPanel& panel, const Transform& place) {
  auto point = [&](int column, int row) {
    const double t = double(row) / panel.rows;
    const double angle =
        (panel.fromAngle + (panel.toAngle - panel.fromAngle) * column / panel.columns) *
        3.14159265358979323846 / 180.0;
    // Runs from flareBottom at the bottom row to 1 at the top: with 1.06, halfway up gives 1.03.
    const double flare = panel.flareBottom + (1 - panel.flareBottom) * t;
    return panel.centre + Vec3{std::sin(angle) * panel.radiusX * flare,
                               panel.bottom + (panel.top - panel.bottom) * t,
                               std::cos(angle) * panel.radiusZ * flare};
  };
  for (int row = 0; row < panel.rows; ++row)
    for (int column = 0; column < panel.columns; ++column) {
      const Vec3 a = point(column, row), b = point(column + 1, row), c = point(column + 1, row + 1),
                 d = point(column, row + 1);
      // The axis point level with the quad's middle marks the inner side, so Polygon faces the
      // quad away from it.
      const Vec3 middle = (a + c) * 0.5;
      model.Polygon({a, b, c, d}, {panel.centre.x, middle.y, panel.centre.z}, place);
    }
}

}  // namespace meshes
