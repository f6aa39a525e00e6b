// sprites OUT_DIR [NAME]: draws every sprite (or the one named) as OUT_DIR/textures/NAME.png.
// The same build always writes the same bytes.

#include "tools/ContentToolMain.h"
#include "tools/sprites/SpriteBook.h"

int main(int argc, char** argv) {
  return content_tool::Run<sprites::SpriteBook>(
      argc, argv, {"sprites", "every sprite as textures/NAME.png", "HUD/CheckVerde", "sprite"});
}
