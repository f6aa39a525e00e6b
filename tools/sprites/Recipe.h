#pragma once
// Recipe: one named sprite the generator can draw. The name is the picture's path under the
// textures folder without extension ("HUD/CheckVerde"), the way scenes and templates name it.

#include <string_view>

#include "tools/sprites/Canvas.h"

namespace sprites {

struct Recipe {
  std::string_view name;
  int width;
  int height;
  void (*draw)(Canvas&);
};

}  // namespace sprites
