/*
 * Exposes an image's sprite path to scenes, after the fields shared by all graphics.
 */
#include "engine/ui/Image.h"

#include "engine/core/ClassBuilder.h"
#include "engine/ui/GraphicDescribe.h"

namespace engine {

void Image::Describe(ClassBuilder<Image>& c) {
  DescribeGraphic(c);
  c.Field("Sprite", &Image::sprite);
}

}  // namespace engine
