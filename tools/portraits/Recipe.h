#pragma once
// Recipe: one speaker's portrait. The name is the picture's path under the textures folder
// without extension ("Retratos/Mama"), the way a bubble's Image names it.

#include <string_view>

namespace portraits {

struct Recipe {
  std::string_view name;
  std::string_view scene;    // the scene file the speaker stands in
  std::string_view speaker;  // the speaker's node path in it
  std::string_view theme;    // "#RRGGBB": the bubble's colour for this speaker, behind the head
};

}  // namespace portraits
