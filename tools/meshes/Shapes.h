// Shapes built from MeshBuilder's for more than one model: the curved panels that clothes
// and hair lay over a body part.
#pragma once

#include "tools/meshes/MeshBuilder.h"

namespace meshes {

struct CurvedPanel {
  Vec3 centre;                // on the axis of the body part it covers
  double radiusX, radiusZ;    // of the part, plus the gap the panel keeps from it
  double bottom, top;         // heights, from the centre
  double fromAngle, toAngle;  // degrees round from +Z towards +X
  double flareBottom = 1;     // radius scale at the bottom edge (a skirt widening)
  int columns = 6, rows = 2;
};

// A panel on the side of an upright elliptic cylinder, facing away from its axis.
void AddCurvedPanel(MeshBuilder& model, const CurvedPanel& panel, const Transform& place = {});

}  // namespace meshes
