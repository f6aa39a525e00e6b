/*
 * Ties five Light members to their scene field names; changing a string here breaks scenes using
 * it.
 */
#include "engine/render/Light.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

void Light::Describe(ClassBuilder<Light>& c) {
  c.Field("Type", &Light::type)
      .Field("Color", &Light::color)
      .Field("Intensity", &Light::intensity)
      .Field("Range", &Light::range)
      .Field("Shadows", &Light::shadows);
}

}  // namespace engine
