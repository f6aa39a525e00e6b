// Image is a rectangle of the HUD filled with a colour or a sprite (a texture path under the
// content folder, drawn tinted by the colour). The renderer draws it from the HUD's draw list.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  static void Describe(ClassBuilder<Image>& c);

  std::string sprite;  // empty: plain colour

  const Image* AsImage() const override { return this; }
};

}  // namespace engine
