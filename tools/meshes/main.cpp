// meshes OUT_DIR [NAME]: builds every model (or the one named) as OUT_DIR/meshes/NAME.obj.
// The same build always writes the same bytes.

#include "tools/ContentToolMain.h"
#include "tools/meshes/ModelBook.h"

int main(int argc, char** argv) {
  return content_tool::Run<meshes::ModelBook>(
      argc, argv, {"meshes", "every model as meshes/NAME.obj", "Vehiculos/Bus", "model"});
}
