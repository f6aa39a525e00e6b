// portraits CONTENT_DIR [NAME]: draws every speaker's portrait (or the one named) from the
// scenes of CONTENT_DIR as CONTENT_DIR/textures/NAME.png. The same content always gives the
// same bytes.

#include "tools/ContentToolMain.h"
#include "tools/portraits/PortraitBook.h"

int main(int argc, char** argv) {
  return content_tool::Run<portraits::PortraitBook>(
      argc, argv,
      {"portraits", "every speaker's portrait as textures/NAME.png", "Retratos/Mama", "portrait"});
}
