// The scene fields every graphic shares; included by the .cpp of each graphic class.
#pragma once

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
void Graphic::DescribeGraphic(ClassBuilder<T>& c) {
  c.Field("Color", &Graphic::color).Field("RaycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
