#pragma once
// Recipe: one model the generator can build. The name is the OBJ file's path under the meshes
// folder without extension ("Vehiculos/Bus"), the way a MeshRenderer's "Model" names it.

#include <string_view>

#include "tools/meshes/MeshBuilder.h"

namespace meshes {

struct Recipe {
  std::string_view name;
  std::string_view about;  // what it is and the box it fills, for the file's header
  void (*build)(MeshBuilder&);
};

}  // namespace meshes
