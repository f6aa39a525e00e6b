// synth OUT_DIR [NAME]: writes every clip (or the one named) as OUT_DIR/sounds/NAME.wav or
// OUT_DIR/music/NAME.wav. The same build always writes the same bytes.

#include "tools/ContentToolMain.h"
#include "tools/synth/RecipeBook.h"

int main(int argc, char** argv) {
  return content_tool::Run<synth::RecipeBook>(
      argc, argv, {"synth", "every sound and piece of music", "SonidoGallina", "sound or music"});
}
