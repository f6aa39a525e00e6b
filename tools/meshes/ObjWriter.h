// ObjWriter turns a built model into Wavefront OBJ text: positions and normals written once
// each, then the faces of each material slot after its "usemtl", slots in the order of first
// use, so that slot i of a MeshRenderer's "Materials" draws the i-th group. The same model
// always gives the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "tools/meshes/MeshBuilder.h"

namespace meshes {

class ObjWriter {
 public:
  // `header` lines become the file's opening comments.
  static std::string Write(const MeshBuilder& model, std::string_view name,
                           std::string_view header);
};

}  // namespace meshes
